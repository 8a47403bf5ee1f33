/*
 * Checks IniValue, a value that holds an integer, a strict integer, a real or UTF-16 text, against
 * tables of expected kinds, contents, storage blocks and capacities. Tests build values through
 * the small factories below, act on them and inspect the result. HeapWatch hooks heap allocation
 * for one test's span, recording each requested size and refusing blocks on demand, so failure
 * paths can be checked. Conversions, sums and comparisons may write into a scratch value owned by
 * the left operand, so tests check that scratch and also that the operand itself is unchanged.
 */
#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "base/Heap.h"
#include "store/IniValue.h"

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t intMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t intMin = std::numeric_limits<std::int32_t>::min();
// NaN compares unequal to everything, itself included, so ExpectHolds checks an expected NaN with
// std::isnan rather than equality.
const double nan = std::numeric_limits<double>::quiet_NaN();

// Records the size of every heap block taken while it lives and can make
// allocations fail.
class HeapWatch {
public:
    // Clears the record and the refusal flag before hooking, so each watch starts empty even
    // though the storage is static.
    HeapWatch() {
        sizes().clear();
        refusing() = false;
        SetHeapAllocHook(&Hook);
    }
    // Unhooks on destruction, so allocations after the watch's scope are neither recorded nor
    // refused.
    ~HeapWatch() { SetHeapAllocHook(nullptr); }
    const std::vector<std::size_t>& Sizes() const { return sizes(); }
    void Refuse(bool on) { refusing() = on; }

private:
    // Function-local statics, because the hook is a plain function pointer with no object to
    // reach; two watches alive at once would share one record, and the later one would clear it.
    static std::vector<std::size_t>& sizes() {
        static std::vector<std::size_t> s;
        return s;
    }
    static bool& refusing() {
        static bool r = false;
        return r;
    }
    // Records every requested size, refused ones included, and returns false while refusing; the
    // tests expect a refused block to surface from IniValue as std::bad_alloc.
    static bool Hook(std::size_t bytes) {
        sizes().push_back(bytes);
        return !refusing();
    }
};

IniValue Real(double x) {
    IniValue v;
    v.SetReal(x);
    return v;
}

IniValue Strict(std::int32_t i) {
    IniValue v;
    v.SetStrictInt(i);
    return v;
}

// Reads the storage as a null-terminated UTF-16 string, so it is only meaningful on a value of
// kind text, which is how ExpectHolds uses it.
std::u16string TextOf(const IniValue& v) {
    return reinterpret_cast<const char16_t*>(v.Storage());
}

// ---- construction and storage ----

TEST(IniValue, AnIntegerLivesInline) {
    const IniValue v(-7);
    EXPECT_EQ(v.CurrentKind(), IniValue::kvInt);
    EXPECT_EQ(v.ToInt(), -7);
    EXPECT_TRUE(v.IsInline());
    // An integer reports the same 8-byte inline capacity as short text and has no scratch until
    // something converts it.
    EXPECT_EQ(v.Capacity(), 8);
    EXPECT_EQ(v.Scratch(), nullptr);
}

TEST(IniValue, ANullTextIsTheEmptyText) {
    const IniValue v(static_cast<const char16_t*>(nullptr));
    EXPECT_EQ(v.CurrentKind(), IniValue::kvText);
    EXPECT_EQ(TextOf(v), u"");
    EXPECT_TRUE(v.IsInline());
}

struct CapacityCase {
    const char16_t* text;
    bool isInline;
    std::int32_t capacity;
    std::vector<std::size_t> blocks; // sizes of the heap blocks taken
};

class TextCapacity : public ::testing::TestWithParam<CapacityCase> {};

// The watch starts before construction, so blocks lists every allocation the constructor makes, in
// order.
TEST_P(TextCapacity, IsExact) {
    const CapacityCase& c = GetParam();
    HeapWatch heap;
    const IniValue v(c.text);
    EXPECT_EQ(TextOf(v), c.text);
    EXPECT_EQ(v.IsInline(), c.isInline);
    EXPECT_EQ(v.Capacity(), c.capacity);
    // Capacity counts code units, not characters: u"abcde" and five non-ASCII units both give 10
    // bytes with one 12-byte block, and a 9-unit text gives 18 bytes with a 20-byte block.
    EXPECT_EQ(heap.Sizes(), c.blocks);
}

// Up to 4 code units fit the 8 inline bytes; beyond, 2 bytes per unit plus a
// 2-byte terminator.
INSTANTIATE_TEST_SUITE_P(
    Table, TextCapacity,
    ::testing::Values(CapacityCase{u"", true, 8, {}}, CapacityCase{u"abcd", true, 8, {}},
                      CapacityCase{u"abcde", false, 10, {12}},
                      CapacityCase{u"\u6708\u6708\u6708\u6708\u6708", false, 10, {12}},
                      CapacityCase{u"Qorva=0.3", false, 18, {20}}));

// Whatever the integer, intMin's long text form included, the scratch text gets 80 bytes; the
// scratch object is allocated first, then its 82-byte block, and later AsText and ConvertTo calls
// allocate nothing more.
TEST(IniValue, ConvertingAnIntegerToTextGivesTheScratchEightyBytes) {
    for (const std::int32_t i : {0, 5, intMin}) {
        HeapWatch heap;
        IniValue v(i);
        v.AsText();
        ASSERT_NE(v.Scratch(), nullptr);
        EXPECT_EQ(v.Scratch()->Capacity(), 80) << i;
        // the scratch itself, then its 80 + 2 byte block
        EXPECT_EQ(heap.Sizes(), (std::vector<std::size_t>{sizeof(IniValue), 82})) << i;
        v.AsText();
        v.ConvertTo(IniValue::kvText);
        EXPECT_EQ(heap.Sizes().size(), 2u) << "the scratch and its block are reused";
    }
}

// A real's text form gets the same 80-byte scratch capacity, however short it is.
TEST(IniValue, ConvertingARealToTextGivesTheScratchEightyBytes) {
    IniValue v = Real(0.5);
    v.AsText();
    EXPECT_EQ(v.Scratch()->Capacity(), 80);
}

// Reserve takes a size in bytes and returns the storage block; any request up to the current 20
// bytes, zero included, returns the same block and keeps the text.
TEST(IniValue, ReserveWithinTheCapacityKeepsBlockAndContents) {
    IniValue v(u"abcdefghij"); // 20 bytes
    const void* block = v.Storage();
    for (const std::int32_t n : {0, 8, 12, 20}) {
        EXPECT_EQ(v.Reserve(n), block) << n;
        EXPECT_EQ(v.Capacity(), 20);
        EXPECT_EQ(TextOf(v), u"abcdefghij");
    }
}

TEST(IniValue, ReserveBeyondTheCapacityDiscardsTheContents) {
    HeapWatch heap;
    IniValue v(u"abcdefghij");
    const void* old = v.Storage();
    // 21 bytes exceed the 20 held, so a new block of 21 + 2 bytes replaces the old one; the record
    // shows the constructor's 22-byte block and then the 23-byte one.
    const void* fresh = v.Reserve(21);
    EXPECT_NE(fresh, old);
    EXPECT_EQ(v.Capacity(), 21);
    EXPECT_EQ(heap.Sizes(), (std::vector<std::size_t>{22, 23}));
    // All 23 bytes of the new block read as zero, terminator space included, so nothing of the old
    // text remains.
    const auto* bytes = static_cast<const unsigned char*>(fresh);
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ(bytes[i], 0) << i;
}

// Refusal starts only after construction, so the 100-byte request is the one that fails, and the
// text and its 10-byte capacity survive.
TEST(IniValue, AFailedReserveLeavesTheValue) {
    HeapWatch heap;
    IniValue v(u"abcde");
    heap.Refuse(true);
    EXPECT_THROW(v.Reserve(100), std::bad_alloc);
    EXPECT_EQ(TextOf(v), u"abcde");
    EXPECT_EQ(v.Capacity(), 10);
}

TEST(IniValue, AFailedAllocationThrowsBadAlloc) {
    HeapWatch heap;
    heap.Refuse(true);
    // Five units need a heap block and fail; four fit inline, so the refusal never matters.
    EXPECT_THROW(IniValue(u"abcde"), std::bad_alloc);
    EXPECT_NO_THROW(IniValue(u"abcd")); // inline, no block needed
}

TEST(IniValue, AFailedScratchLeavesTheValueWithoutAScratch) {
    HeapWatch heap;
    IniValue v(5);
    heap.Refuse(true);
    // The scratch allocation fails and no scratch is left behind; once blocks are allowed again,
    // the same call succeeds.
    EXPECT_THROW(v.AsText(), std::bad_alloc);
    EXPECT_EQ(v.Scratch(), nullptr);
    EXPECT_EQ(v.ToInt(), 5);
    heap.Refuse(false);
    EXPECT_EQ(std::u16string(v.AsText()), u"5");
}

// ---- setters and assignment ----

TEST(IniValue, SettersSetKindAndValueAndKeepTheBlock) {
    // 8 units give a 16-byte heap block; switching through the numeric kinds and back to empty
    // text keeps that block and its capacity.
    IniValue v(u"abcdefgh");
    const void* block = v.Storage();
    v.SetInt(42);
    EXPECT_EQ(v.CurrentKind(), IniValue::kvInt);
    EXPECT_EQ(v.ToInt(), 42);
    v.SetReal(2.5);
    EXPECT_EQ(v.CurrentKind(), IniValue::kvReal);
    EXPECT_EQ(v.ToReal(), 2.5);
    v.SetStrictInt(-3);
    EXPECT_EQ(v.CurrentKind(), IniValue::kvStrictInt);
    EXPECT_EQ(v.ToInt(), -3);
    v.SetText(nullptr);
    EXPECT_EQ(v.CurrentKind(), IniValue::kvText);
    EXPECT_EQ(TextOf(v), u"");
    EXPECT_EQ(v.Storage(), block);
    EXPECT_EQ(v.Capacity(), 16);
}

// Self-assignment keeps the heap block, the 16-byte capacity and the scratch that AsText created.
TEST(IniValue, AssigningAValueToItselfChangesNothing) {
    IniValue v(u"abcdefgh");
    v.AsText();
    const void* block = v.Storage();
    const IniValue* scratch = v.Scratch();
    IniValue& self = v;
    v = self;
    EXPECT_EQ(TextOf(v), u"abcdefgh");
    EXPECT_EQ(v.Storage(), block);
    EXPECT_EQ(v.Capacity(), 16);
    EXPECT_EQ(v.Scratch(), scratch);
}

// Only the source's own kind and text are copied: its ConvertTo result stays in its scratch, and
// the target keeps its old scratch with the old text.
TEST(IniValue, AssignmentCopiesKindAndContentButNeverTheScratch) {
    IniValue target(u"old text");
    target.AsText();
    const IniValue* scratch = target.Scratch();
    IniValue source(u"new");
    source.ConvertTo(IniValue::kvInt);
    target = source;
    EXPECT_EQ(TextOf(target), u"new");
    // The target gets its own storage instead of sharing the source's.
    EXPECT_NE(target.Storage(), source.Storage());
    EXPECT_EQ(target.Scratch(), scratch);
    EXPECT_EQ(TextOf(*target.Scratch()), u"old text");

    // Assigning temporaries of each kind, and a raw UTF-16 string, switches the kind to match.
    target = Real(0.25);
    EXPECT_EQ(target.CurrentKind(), IniValue::kvReal);
    EXPECT_EQ(target.ToReal(), 0.25);
    target = Strict(9);
    EXPECT_EQ(target.CurrentKind(), IniValue::kvStrictInt);
    EXPECT_EQ(target.ToInt(), 9);
    target = u"text";
    EXPECT_EQ(TextOf(target), u"text");
}

// Copy construction also leaves the scratch behind, so the copy starts with none.
TEST(IniValue, ACopyHasKindAndContentButNoScratch) {
    IniValue source(u"abcdefgh");
    source.AsText();
    const IniValue copy(source);
    EXPECT_EQ(copy.CurrentKind(), IniValue::kvText);
    EXPECT_EQ(TextOf(copy), u"abcdefgh");
    EXPECT_NE(copy.Storage(), source.Storage());
    EXPECT_EQ(copy.Scratch(), nullptr);
}

// ---- append ----

TEST(IniValue, AppendWithRoomWritesInPlace) {
    // "ab" plus "cd" is 4 units, exactly the 8 inline bytes, so the value stays inline.
    IniValue inlineText(u"ab");
    inlineText.Append(u"cd");
    EXPECT_EQ(TextOf(inlineText), u"abcd");
    EXPECT_TRUE(inlineText.IsInline());

    // SetText keeps the 16-byte block from the longer text, so the 6-unit result (12 bytes) fits
    // without a new block.
    IniValue v(u"abcdefgh"); // 16 bytes
    v.SetText(u"ab");
    const void* block = v.Storage();
    v.Append(u"cdef");
    EXPECT_EQ(TextOf(v), u"abcdef");
    EXPECT_EQ(v.Storage(), block);
    EXPECT_EQ(v.Capacity(), 16);
}

// Each append that outgrows the room allocates exactly the new length: 5 units give capacity 10
// and a 12-byte block, then 8 units give 16 and 18 bytes; the inline start allocates nothing.
TEST(IniValue, AppendBeyondTheRoomTakesAnExactBlock) {
    HeapWatch heap;
    IniValue v(u"abcd");
    v.Append(u"e");
    EXPECT_EQ(TextOf(v), u"abcde");
    EXPECT_EQ(v.Capacity(), 10);
    v.Append(u"fgh");
    EXPECT_EQ(TextOf(v), u"abcdefgh");
    EXPECT_EQ(v.Capacity(), 16);
    EXPECT_EQ(heap.Sizes(), (std::vector<std::size_t>{12, 18}));
}

TEST(IniValue, AFailedAppendLeavesTheValue) {
    HeapWatch heap;
    IniValue v(u"abcde");
    heap.Refuse(true);
    // The 8-unit result needs a new block, which is refused, so the old text and capacity stay.
    EXPECT_THROW(v.Append(u"fgh"), std::bad_alloc);
    EXPECT_EQ(TextOf(v), u"abcde");
    EXPECT_EQ(v.Capacity(), 10);
}

// The argument points into the value's own storage, so the text must be read before that storage
// is rewritten or replaced; the heap case grows to exactly 10 units, 20 bytes.
TEST(IniValue, AppendingItsOwnTextDoublesIt) {
    IniValue small(u"ab");
    small.Append(static_cast<const char16_t*>(small.Storage()));
    EXPECT_EQ(TextOf(small), u"abab");
    IniValue large(u"abcde");
    large.Append(static_cast<const char16_t*>(large.Storage()));
    EXPECT_EQ(TextOf(large), u"abcdeabcde");
    EXPECT_EQ(large.Capacity(), 20);
}

// ---- readings ----

struct ReadingCase {
    const char16_t* text;
    std::int32_t asInt;
    double asReal;
};

class TextReading : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(TextReading, IntAndReal) {
    const ReadingCase& c = GetParam();
    const IniValue v(c.text);
    EXPECT_EQ(v.ToInt(), c.asInt);
    EXPECT_EQ(v.ToReal(), c.asReal);
    // Reading a text as a number leaves no scratch behind.
    EXPECT_EQ(v.Scratch(), nullptr);
}

// Both readings skip the six ASCII blanks and take a sign followed directly by digits. The integer
// stops at the first non-digit, so "1e3" is 1. The real also takes a fraction and a complete
// exponent: "1e" and "1e+" stop before the e. Commas, inf and nan words, hex prefixes and
// non-ASCII blanks or digits give 0. Integer overflow wraps modulo 2^32, while a real too large
// becomes HUGE_VAL and one too small becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Table, TextReading,
    ::testing::Values(
        ReadingCase{u"  -12abc", -12, -12.0}, ReadingCase{u"abc", 0, 0.0}, ReadingCase{u"", 0, 0.0},
        ReadingCase{u"1e3", 1, 1000.0}, ReadingCase{u"0.3", 0, 0.3}, ReadingCase{u"+7", 7, 7.0},
        ReadingCase{u"\t\n\v\f\r 42", 42, 42.0}, ReadingCase{u"- 5", 0, 0.0},
        ReadingCase{u"--5", 0, 0.0}, ReadingCase{u".5", 0, 0.5}, ReadingCase{u"5.", 5, 5.0},
        ReadingCase{u"1e", 1, 1.0}, ReadingCase{u"1e+", 1, 1.0}, ReadingCase{u"2E-2", 2, 0.02},
        ReadingCase{u"-1.5e1x", -1, -15.0}, ReadingCase{u"0,3", 0, 0.0},
        ReadingCase{u"\u30001", 0, 0.0}, // ideographic space is not blank
        ReadingCase{u"\uFF11", 0, 0.0},  // nor is a full-width digit a digit
        ReadingCase{u"inf", 0, 0.0}, ReadingCase{u"nan", 0, 0.0}, ReadingCase{u"0x10", 0, 0.0},
        ReadingCase{u"-2147483648", intMin, -2147483648.0},
        // 2^31 and 2^32 + 1 wrap modulo 2^32
        ReadingCase{u"2147483648", intMin, 2147483648.0},
        ReadingCase{u"4294967297", 1, 4294967297.0},
        ReadingCase{u"99999999999999999999", 1661992959, 1e20}, ReadingCase{u"1e400", 1, HUGE_VAL},
        ReadingCase{u"1e-400", 1, 0.0}));

struct TruncationCase {
    double x;
    std::int32_t expected;
};

class RealToInt : public ::testing::TestWithParam<TruncationCase> {};

TEST_P(RealToInt, TruncatesTowardZeroAndSaturates) {
    EXPECT_EQ(Real(GetParam().x).ToInt(), GetParam().expected);
}

// Truncation drops the fraction toward zero, so -0.5 gives 0; values at or beyond the range
// saturate, infinity included, and NaN gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, RealToInt,
    ::testing::Values(TruncationCase{2.7, 2}, TruncationCase{-2.7, -2}, TruncationCase{-0.5, 0},
                      TruncationCase{2147483647.9, intMax}, TruncationCase{-2147483648.9, intMin},
                      // The exact limits: 2^31 does not fit and must not wrap
                      // to the minimum; -2^31 and -2^31 - 1 both give it.
                      TruncationCase{2147483647.0, intMax}, TruncationCase{2147483648.0, intMax},
                      TruncationCase{-2147483648.0, intMin}, TruncationCase{-2147483649.0, intMin},
                      TruncationCase{1e20, intMax}, TruncationCase{-1e20, intMin},
                      TruncationCase{HUGE_VAL, intMax}, TruncationCase{nan, 0}));

// Every int32 converts exactly, because a double holds 53 bits of mantissa.
TEST(IniValue, IntegersReadAsExactReals) {
    EXPECT_EQ(IniValue(intMax).ToReal(), 2147483647.0);
    EXPECT_EQ(Strict(-3).ToReal(), -3.0);
}

// ---- conversion ----

struct TextCase {
    // A captureless lambda converts to this function pointer, so each case builds a fresh value
    // when it runs.
    IniValue (*make)();
    const char16_t* text;
};

class ToText : public ::testing::TestWithParam<TextCase> {};

// AsText leaves the value's own kind unchanged and puts the text in the scratch.
TEST_P(ToText, DecimalOrFifteenDigits) {
    IniValue v = GetParam().make();
    const IniValue::Kind kind = v.CurrentKind();
    EXPECT_EQ(std::u16string(v.AsText()), GetParam().text);
    EXPECT_EQ(v.Scratch()->CurrentKind(), IniValue::kvText);
    EXPECT_EQ(v.CurrentKind(), kind);
}

// %.15g: 15 significant digits, trailing zeros dropped, exponent form below
// 1e-4 and from 1e15 on.
INSTANTIATE_TEST_SUITE_P(
    Table, ToText,
    ::testing::Values(
        TextCase{[] { return IniValue(0); }, u"0"}, TextCase{[] { return IniValue(-5); }, u"-5"},
        TextCase{[] { return IniValue(intMin); }, u"-2147483648"},
        TextCase{[] { return Strict(12); }, u"12"}, TextCase{[] { return Real(0.3); }, u"0.3"},
        TextCase{[] { return Real(0.1 + 0.2); }, u"0.3"},
        TextCase{[] { return Real(1.5); }, u"1.5"}, TextCase{[] { return Real(2.0); }, u"2"},
        TextCase{[] { return Real(-0.0); }, u"-0"},
        TextCase{[] { return Real(1.0 / 3.0); }, u"0.333333333333333"},
        TextCase{[] { return Real(2.0 / 3.0); }, u"0.666666666666667"},
        TextCase{[] { return Real(0.0001); }, u"0.0001"},
        TextCase{[] { return Real(0.00001); }, u"1e-05"},
        TextCase{[] { return Real(1e14); }, u"100000000000000"},
        TextCase{[] { return Real(1e15); }, u"1e+15"},
        TextCase{[] { return Real(123456789012345678.0); }, u"1.23456789012346e+17"},
        TextCase{[] { return Real(-1.7976931348623157e308); }, u"-1.79769313486232e+308"},
        TextCase{[] { return Real(HUGE_VAL); }, u"inf"},
        TextCase{[] { return IniValue(u"as is"); }, u"as is"}));

// ConvertTo returns the scratch, and each call rewrites that one scratch with the new kind while
// the value stays text: " 12.75x" reads as 12 for both integer kinds and 12.75 as a real.
TEST(IniValue, ConvertToWritesTheScratchAndLeavesTheValue) {
    IniValue v(u" 12.75x");
    IniValue& asInt = v.ConvertTo(IniValue::kvInt);
    EXPECT_EQ(&asInt, v.Scratch());
    EXPECT_EQ(asInt.CurrentKind(), IniValue::kvInt);
    EXPECT_EQ(asInt.ToInt(), 12);
    EXPECT_EQ(v.ConvertTo(IniValue::kvReal).ToReal(), 12.75);
    IniValue& strict = v.ConvertTo(IniValue::kvStrictInt);
    EXPECT_EQ(strict.CurrentKind(), IniValue::kvStrictInt);
    EXPECT_EQ(strict.ToInt(), 12);
    EXPECT_EQ(v.CurrentKind(), IniValue::kvText);
    EXPECT_EQ(TextOf(v), u" 12.75x");

    // A real converts to either integer kind by truncation toward zero, so -2.7 gives -2.
    IniValue r = Real(-2.7);
    EXPECT_EQ(r.ConvertTo(IniValue::kvInt).ToInt(), -2);
    EXPECT_EQ(r.ConvertTo(IniValue::kvStrictInt).ToInt(), -2);
    EXPECT_EQ(IniValue(7).ConvertTo(IniValue::kvReal).ToReal(), 7.0);
}

// ---- addition ----

struct Operand {
    // Fields the kind does not use keep their defaults; the helpers below fill them in declaration
    // order.
    IniValue::Kind kind;
    std::int32_t i = 0;
    double x = 0.0;
    const char16_t* text = u"";
};

// Any kind other than the three numeric ones is built as text.
IniValue Make(const Operand& o) {
    switch (o.kind) {
    case IniValue::kvInt:
        return IniValue(o.i);
    case IniValue::kvStrictInt:
        return Strict(o.i);
    case IniValue::kvReal:
        return Real(o.x);
    default:
        return IniValue(o.text);
    }
}

Operand I(std::int32_t i) {
    return {IniValue::kvInt, i};
}
Operand S(std::int32_t i) {
    return {IniValue::kvStrictInt, i};
}
Operand R(double x) {
    return {IniValue::kvReal, 0, x};
}
Operand T(const char16_t* t) {
    return {IniValue::kvText, 0, 0.0, t};
}

// The ASSERT on the kind returns from this helper only, so the calling test goes on with its later
// checks.
void ExpectHolds(const IniValue& v, const Operand& expected) {
    ASSERT_EQ(v.CurrentKind(), expected.kind);
    switch (expected.kind) {
    case IniValue::kvReal:
        if (std::isnan(expected.x))
            EXPECT_TRUE(std::isnan(v.ToReal()));
        else
            EXPECT_EQ(v.ToReal(), expected.x);
        break;
    case IniValue::kvText:
        EXPECT_EQ(TextOf(v), expected.text);
        break;
    default:
        EXPECT_EQ(v.ToInt(), expected.i);
        break;
    }
}

// Where the reference returned by + should point: the left operand's scratch, or the left operand
// itself.
enum class Where { Scratch, Left };

struct SumCase {
    const char* name;
    Operand left, right, sum;
    Where where;
};

class Addition : public ::testing::TestWithParam<SumCase> {};

TEST_P(Addition, Table) {
    const SumCase& c = GetParam();
    IniValue left = Make(c.left);
    const IniValue right = Make(c.right);
    // The sum is taken by reference because + returns one of the left's own values, not a new
    // object.
    IniValue& sum = left + right;
    EXPECT_EQ(&sum, c.where == Where::Scratch ? left.Scratch() : &left);
    ExpectHolds(sum, c.sum);
    // In the Left cases the left is itself the result, so only scratch results get this unchanged
    // check.
    if (c.where == Where::Scratch)
        ExpectHolds(left, c.left); // the left operand itself is unchanged
}

// The left is converted to the right's kind in the scratch and the right is added, text by
// concatenation, so 2.7 + 1 truncates to 2 and gives 3. A strict left keeps its kind and adds the
// right as a truncated integer, so 5 + -2.7 gives 3. Integer overflow wraps for both. A strict
// left with a text right, or any strict right, makes + return the left unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, Addition,
    ::testing::Values(SumCase{"IntPlusText", I(5), T(u"a"), T(u"5a"), Where::Scratch},
                      SumCase{"TextPlusInt", T(u"7"), I(1), I(8), Where::Scratch},
                      SumCase{"RealPlusInt", R(2.7), I(1), I(3), Where::Scratch},
                      SumCase{"IntPlusReal", I(1), R(0.5), R(1.5), Where::Scratch},
                      SumCase{"TextPlusReal", T(u"x"), R(1.5), R(1.5), Where::Scratch},
                      SumCase{"TextPlusText", T(u"Top"), T(u"=100"), T(u"Top=100"), Where::Scratch},
                      SumCase{"RealPlusText", R(0.3), T(u"!"), T(u"0.3!"), Where::Scratch},
                      SumCase{"IntOverflowWraps", I(intMax), I(1), I(intMin), Where::Scratch},
                      SumCase{"StrictPlusInt", S(5), I(3), S(8), Where::Scratch},
                      SumCase{"StrictPlusRealTruncatesTheReal", S(5), R(2.7), S(7), Where::Scratch},
                      SumCase{"StrictPlusNegativeReal", S(5), R(-2.7), S(3), Where::Scratch},
                      SumCase{"StrictOverflowWraps", S(intMin), I(-1), S(intMax), Where::Scratch},
                      SumCase{"StrictPlusTextIsTheLeft", S(5), T(u"1"), S(5), Where::Left},
                      SumCase{"StrictPlusStrictIsTheLeft", S(5), S(1), S(5), Where::Left},
                      SumCase{"IntPlusStrictIsTheLeft", I(5), S(1), I(5), Where::Left},
                      SumCase{"TextPlusStrictIsTheLeft", T(u"5"), S(1), T(u"5"), Where::Left}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniValue, ARightStrictIntegerLeavesTheLeftConvertedToStrictInTheScratch) {
    IniValue left(u"12");
    left + Strict(1);
    ExpectHolds(*left.Scratch(), S(12));
    // Comparing with a strict right is false even at an equal value, and the scratch still holds
    // the strict conversion.
    EXPECT_FALSE(left == Strict(12));
    ExpectHolds(*left.Scratch(), S(12));
}

// Each + returns a scratch, so the second + writes into the scratch's own scratch; the first sum
// and the key survive.
TEST(IniValue, AChainedSumLivesInTheScratchOfTheScratch) {
    IniValue key(u"Top");
    IniValue& line = key + IniValue(u"=") + IniValue(u"100");
    ASSERT_NE(key.Scratch(), nullptr);
    EXPECT_EQ(&line, key.Scratch()->Scratch());
    EXPECT_EQ(TextOf(line), u"Top=100");
    EXPECT_EQ(TextOf(*key.Scratch()), u"Top="); // the first sum
    EXPECT_EQ(TextOf(key), u"Top");
}

// The right is the very scratch about to be overwritten, yet the sum uses its earlier 5, giving 2
// + 5 = 7; the text case gives "x" + "x".
TEST(IniValue, AddingTheOwnScratchUsesItsValueBeforeTheConversion) {
    IniValue a(2);
    a + IniValue(3); // scratch holds 5
    IniValue& sum = a + *a.Scratch();
    EXPECT_EQ(&sum, a.Scratch());
    ExpectHolds(sum, I(7));

    IniValue t(u"x");
    t.AsText();
    ExpectHolds(t + *t.Scratch(), T(u"xx"));
}

// Both operands are one object, so the result in its scratch doubles it.
TEST(IniValue, AddingAValueToItself) {
    IniValue t(u"abc");
    ExpectHolds(t + t, T(u"abcabc"));
    IniValue i(21);
    ExpectHolds(i + i, I(42));
}

// ---- equality ----

struct EqualCase {
    const char* name;
    Operand left, right;
    bool equal;
};

class Equality : public ::testing::TestWithParam<EqualCase> {};

TEST_P(Equality, Table) {
    const EqualCase& c = GetParam();
    IniValue left = Make(c.left);
    EXPECT_EQ(left == Make(c.right), c.equal);
    // Comparing leaves the left's own kind and value untouched.
    ExpectHolds(left, c.left);
}

// The left is converted to the right's kind and the two are compared. Text compares unit by unit,
// so integer 5 becomes "5", which differs from "05", while "abc" reads as integer 0. A real meets
// text through its 15-digit form, so 0.1 + 0.2 equals "0.3". A strict left matches the right's
// truncated value but never equals text, huge reals or NaN, and any strict right gives false.
INSTANTIATE_TEST_SUITE_P(
    Table, Equality,
    ::testing::Values(EqualCase{"TextFiveEqualsIntFive", T(u"5"), I(5), true},
                      EqualCase{"IntFiveEqualsTextFive", I(5), T(u"5"), true},
                      EqualCase{"IntFiveIsNotTextZeroFive", I(5), T(u"05"), false},
                      EqualCase{"TextAbcEqualsIntZero", T(u"abc"), I(0), true},
                      EqualCase{"EmptyTexts", T(u""), T(u""), true},
                      EqualCase{"EmptyTextIsNotA", T(u""), T(u"a"), false},
                      EqualCase{"TextCaseMatters", T(u"Top"), T(u"TOP"), false},
                      EqualCase{"TextPrefix", T(u"Top"), T(u"Top5"), false},
                      EqualCase{"IntTwoEqualsRealTwo", I(2), R(2.0), true},
                      EqualCase{"TextEqualsReal", T(u"0.3"), R(0.3), true},
                      EqualCase{"RealEqualsIntTruncated", R(2.7), I(2), true},
                      EqualCase{"RealTextForm", R(0.1 + 0.2), T(u"0.3"), true},
                      EqualCase{"NanEqualsNothing", R(nan), R(nan), false},
                      EqualCase{"StrictEqualsInt", S(5), I(5), true},
                      EqualCase{"StrictEqualsStrict", S(5), S(5), true},
                      EqualCase{"StrictIsNotOtherInt", S(5), I(6), false},
                      EqualCase{"StrictEqualsTruncatedReal", S(5), R(5.9), true},
                      EqualCase{"StrictEqualsNegativeTruncatedReal", S(-5), R(-5.9), true},
                      EqualCase{"StrictIsNotRealSix", S(5), R(6.0), false},
                      EqualCase{"StrictIsNotHugeReal", S(intMax), R(1e20), false},
                      EqualCase{"StrictIsNotNan", S(0), R(nan), false},
                      EqualCase{"StrictIsNeverText", S(5), T(u"5"), false},
                      EqualCase{"IntIsNeverRightStrict", I(5), S(5), false}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain int on the right counts as an integer value, and the converted left stays in the
// scratch.
TEST(IniValue, EqualityWithAnIntegerGoesThroughTheScratch) {
    IniValue v(u"5");
    EXPECT_TRUE(v == 5);
    ExpectHolds(*v.Scratch(), I(5));
}

// ---- numbers whatever the locale ----

void ExpectFullStops() {
    // Both directions use a full stop, writing 0.3 and reading "0.3", while a comma ends the
    // number.
    IniValue x = Real(0.3);
    EXPECT_EQ(std::u16string(x.AsText()), u"0.3");
    EXPECT_EQ(IniValue(u"0.3").ToReal(), 0.3);
    EXPECT_EQ(IniValue(u"-1.25e2").ToReal(), -125.0);
    EXPECT_EQ(IniValue(u"0,3").ToReal(), 0.0);
}

TEST(IniValueLocale, NumbersUseAFullStopUnderAGermanLocale) {
    ScopedLocale de("de_DE.UTF-8");
    if (!de.Ok())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    // With a comma as the locale's separator, passing the checks shows the value ignores the
    // locale.
    ASSERT_STREQ(std::localeconv()->decimal_point, ","); // the locale would use a comma
    ExpectFullStops();
}

TEST(IniValueLocale, NumbersUseAFullStopUnderTheUsersLocale) {
    ScopedLocale user(""); // what Qt does at start-up
    ASSERT_TRUE(user.Ok());
    ExpectFullStops();
}

} // namespace
