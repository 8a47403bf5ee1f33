#include "store/IniValue.h"

#include "base/Heap.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <string>

namespace {

// Number texts get this much room, so later numbers need no new block.
constexpr std::int32_t numberTextBytes = 80;
// The formatted real is cut to this many code units, terminator included.
constexpr std::size_t maxRealTextUnits = 40;
// Largest text whose byte count and terminator still fit the 32-bit capacity.
constexpr std::size_t maxTextBytes = std::numeric_limits<std::int32_t>::max() - 2;

std::size_t Length(const char16_t* p) {
    std::size_t n = 0;
    while (p[n])
        ++n;
    return n;
}

bool IsBlank(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Leading blanks, one sign, decimal digits. Overflow wraps (modulo 2^32)
// rather than being undefined.
std::int32_t TextToInt(const char16_t* p) {
    while (IsBlank(*p))
        ++p;
    bool negative = false;
    if (*p == u'+' || *p == u'-')
        negative = *p++ == u'-';
    std::uint32_t v = 0;
    for (; IsDigit(*p); ++p)
        v = v * 10u + std::uint32_t(*p - u'0');
    return static_cast<std::int32_t>(negative ? 0u - v : v);
}

locale_t CLocale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return loc;
}

// Leading blanks, optional sign, digits with an optional '.' and fraction,
// optional exponent. Only this plain decimal form is taken: "inf", "nan" and
// hexadecimal reals, which the C library would also read, give 0 like any
// other non-number, so a hand-edited value never reads as a NaN.
double TextToReal(const char16_t* p) {
    while (IsBlank(*p))
        ++p;
    std::string number;
    if (*p == u'+' || *p == u'-')
        number.push_back(char(*p++));
    std::size_t digits = 0;
    for (; IsDigit(*p); ++p, ++digits)
        number.push_back(char(*p));
    if (*p == u'.') {
        number.push_back('.');
        for (++p; IsDigit(*p); ++p, ++digits)
            number.push_back(char(*p));
    }
    if (digits == 0)
        return 0.0;
    if (*p == u'e' || *p == u'E') {
        const char16_t* q = p + 1;
        std::string exponent = "e";
        if (*q == u'+' || *q == u'-')
            exponent.push_back(char(*q++));
        if (IsDigit(*q)) {
            for (; IsDigit(*q); ++q)
                exponent.push_back(char(*q));
            number += exponent;
        }
    }
    // The C locale's full stop, whatever LC_NUMERIC says; out-of-range
    // magnitudes give an infinity or zero as strtod defines.
    return strtod_l(number.c_str(), nullptr, CLocale());
}

// Toward zero, saturating at the int32 range; NaN gives 0.
std::int32_t Truncate(double x) {
    if (std::isnan(x))
        return 0;
    if (x >= 2147483648.0)
        return std::numeric_limits<std::int32_t>::max();
    if (x <= -2147483649.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(x);
}

std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(std::uint32_t(a) + std::uint32_t(b));
}

bool SameText(const char16_t* a, const char16_t* b) {
    for (; *a && *a == *b; ++a, ++b) {
    }
    return *a == *b;
}

} // namespace

void* IniValue::operator new(std::size_t bytes) {
    void* block = HeapAllocZeroed(bytes);
    if (!block)
        throw std::bad_alloc();
    return block;
}

void IniValue::operator delete(void* block) {
    HeapFree(block);
}

IniValue::IniValue(std::int32_t v)
    : kind(kvInt), data(inlineArea), capacity(inlineBytes), inlineArea{}, scratch(nullptr) {
    std::memcpy(data, &v, sizeof v);
}

IniValue::IniValue(const char16_t* p) : IniValue(0) {
    SetText(p);
}

IniValue::IniValue(const IniValue& other) : IniValue(0) {
    *this = other;
}

IniValue::~IniValue() {
    ReleaseBlock();
    delete scratch;
}

IniValue& IniValue::operator=(const IniValue& other) {
    if (this == &other)
        return *this;
    switch (other.kind) {
    case kvInt:
    case kvStrictInt:
        std::memcpy(data, other.data, sizeof(std::int32_t));
        kind = other.kind;
        break;
    case kvReal:
        std::memcpy(data, other.data, sizeof(double));
        kind = other.kind;
        break;
    case kvText:
        SetText(other.Text());
        break;
    }
    return *this;
}

IniValue& IniValue::operator=(const char16_t* p) {
    SetText(p);
    return *this;
}

void* IniValue::Reserve(std::int32_t n) {
    if (capacity >= n)
        return data;
    // The new block is taken before the old one goes, so a failure leaves
    // the value as it was.
    auto* block = static_cast<unsigned char*>(HeapAllocZeroed(std::size_t(n) + 2));
    if (!block)
        throw std::bad_alloc();
    ReleaseBlock();
    data = block;
    capacity = n;
    return data;
}

void IniValue::ReleaseBlock() {
    if (capacity > inlineBytes)
        HeapFree(data);
    data = inlineArea;
    capacity = inlineBytes;
}

void IniValue::SetInt(std::int32_t v) {
    Reserve(8);
    std::memcpy(data, &v, sizeof v);
    kind = kvInt;
}

void IniValue::SetStrictInt(std::int32_t v) {
    Reserve(8);
    std::memcpy(data, &v, sizeof v);
    kind = kvStrictInt;
}

void IniValue::SetReal(double x) {
    Reserve(8);
    std::memcpy(data, &x, sizeof x);
    kind = kvReal;
}

void IniValue::SetText(const char16_t* p) {
    if (!p) {
        std::memset(data, 0, sizeof(char16_t));
        kind = kvText;
        return;
    }
    const std::size_t bytes = Length(p) * sizeof(char16_t);
    if (bytes > maxTextBytes)
        throw std::bad_alloc();
    // p may lie in this value's own storage; it then fits and stays put.
    Reserve(std::int32_t(bytes));
    std::memmove(data, p, bytes + sizeof(char16_t));
    kind = kvText;
}

void IniValue::Append(const char16_t* p) {
    if (kind != kvText) {
        SetText(p);
        return;
    }
    if (!p)
        return;
    const std::size_t a = TextLength() * sizeof(char16_t);
    const std::size_t b = Length(p) * sizeof(char16_t);
    if (a + b <= std::size_t(capacity)) {
        std::memmove(data + a, p, b);
        std::memset(data + a + b, 0, sizeof(char16_t));
        return;
    }
    if (a + b > maxTextBytes)
        throw std::bad_alloc();
    auto* block = static_cast<unsigned char*>(HeapAllocZeroed(a + b + sizeof(char16_t)));
    if (!block)
        throw std::bad_alloc();
    // p may lie in the old block: copy before releasing it.
    std::memcpy(block, data, a);
    std::memcpy(block + a, p, b);
    ReleaseBlock();
    data = block;
    capacity = std::int32_t(a + b);
}

std::int32_t IniValue::Int() const {
    std::int32_t v;
    std::memcpy(&v, data, sizeof v);
    return v;
}

double IniValue::Real() const {
    double x;
    std::memcpy(&x, data, sizeof x);
    return x;
}

const char16_t* IniValue::Text() const {
    return reinterpret_cast<const char16_t*>(data);
}

std::size_t IniValue::TextLength() const {
    // The two bytes behind the capacity are always zero, so the scan stops
    // inside the storage.
    const std::size_t limit = std::size_t(capacity) / sizeof(char16_t);
    const char16_t* t = Text();
    std::size_t n = 0;
    while (n < limit && t[n])
        ++n;
    return n;
}

std::int32_t IniValue::ToInt() const {
    switch (kind) {
    case kvReal:
        return Truncate(Real());
    case kvText:
        return TextToInt(Text());
    default:
        return Int();
    }
}

double IniValue::ToReal() const {
    switch (kind) {
    case kvReal:
        return Real();
    case kvText:
        return TextToReal(Text());
    default:
        return Int();
    }
}

IniValue& IniValue::EnsureScratch() {
    if (!scratch)
        scratch = new IniValue(0);
    return *scratch;
}

IniValue& IniValue::ConvertTo(Kind k) {
    IniValue& s = EnsureScratch();
    if (k == kvText && kind != kvText) {
        char digits[maxRealTextUnits];
        std::to_chars_result r;
        if (kind == kvReal) {
            // Precision 15 in general form is printf's %.15g in the C locale.
            r = std::to_chars(digits, digits + sizeof digits - 1, Real(),
                              std::chars_format::general, 15);
        } else {
            r = std::to_chars(digits, digits + sizeof digits - 1, Int());
        }
        const std::size_t n = r.ec == std::errc() ? std::size_t(r.ptr - digits) : 0;
        // The digits are ASCII, the same in every 8-bit codeset, so they are
        // widened unit by unit.
        auto* out = static_cast<char16_t*>(s.Reserve(numberTextBytes));
        for (std::size_t i = 0; i < n; ++i)
            out[i] = char16_t(static_cast<unsigned char>(digits[i]));
        out[n] = u'\0';
    } else if (k == kvReal) {
        s.SetReal(ToReal());
    } else if (k == kvText) {
        s.SetText(Text());
    } else {
        s.SetInt(ToInt());
    }
    s.kind = k;
    return s;
}

const char16_t* IniValue::AsText() {
    return ConvertTo(kvText).Text();
}

IniValue& IniValue::operator+(const IniValue& right) {
    // The right operand may be our own scratch, which the conversion below
    // overwrites: add a copy instead.
    if (&right == scratch) {
        const IniValue copy(right);
        return *this + copy;
    }
    if (kind == kvStrictInt) {
        IniValue& s = EnsureScratch();
        s.SetStrictInt(Int());
        if (right.kind == kvInt) {
            s.SetStrictInt(WrappingAdd(Int(), right.Int()));
            return s;
        }
        if (right.kind == kvReal) {
            s.SetStrictInt(WrappingAdd(Int(), Truncate(right.Real())));
            return s;
        }
        return *this;
    }
    if (right.kind == kvStrictInt) {
        ConvertTo(kvStrictInt);
        return *this;
    }
    IniValue& s = ConvertTo(right.kind);
    switch (right.kind) {
    case kvInt:
        s.SetInt(WrappingAdd(s.Int(), right.Int()));
        break;
    case kvReal:
        s.SetReal(s.Real() + right.Real());
        break;
    default:
        s.Append(right.Text());
        break;
    }
    return s;
}

bool IniValue::operator==(IniValue right) {
    if (kind == kvStrictInt) {
        switch (right.kind) {
        case kvReal:
            return std::trunc(right.Real()) == double(Int());
        case kvText:
            return false;
        default:
            return Int() == right.Int();
        }
    }
    if (right.kind == kvStrictInt) {
        ConvertTo(kvStrictInt);
        return false;
    }
    const IniValue& s = ConvertTo(right.kind);
    switch (right.kind) {
    case kvInt:
        return s.Int() == right.Int();
    case kvReal:
        return s.Real() == right.Real();
    default:
        return SameText(s.Text(), right.Text());
    }
}
