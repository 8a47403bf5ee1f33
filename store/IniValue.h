#pragma once
// IniValue: a small tagged value holding an integer, a real or a UTF-16 text,
// converting between them on demand. Small values live in a built-in area;
// larger texts in exactly sized zero-filled heap blocks. Every conversion,
// addition and comparison writes its result into the value's scratch, a
// second IniValue it owns and reuses, so a result stays valid only until the next
// such operation on the same value.
//
// Numbers are written and read with a full stop whatever the locale says.
// Running out of memory throws std::bad_alloc.

#include <cstddef>
#include <cstdint>

class IniValue {
public:
    enum Kind : std::int32_t {
        kvInt = 0,
        kvReal,
        kvText,
        kvStrictInt // integer whose addition stays integral
    };

    IniValue(std::int32_t v = 0);
    IniValue(const char16_t* p);     // nullptr is the empty text
    IniValue(const IniValue& other); // kind and content, no scratch
    ~IniValue();

    IniValue& operator=(const IniValue& other);
    IniValue& operator=(const char16_t* p);

    // Storage of at least n bytes (plus the terminator). Growing discards the
    // contents; on failure the value is unchanged and std::bad_alloc thrown.
    void* Reserve(std::int32_t n);

    void SetInt(std::int32_t v);
    void SetStrictInt(std::int32_t v);
    void SetReal(double x);
    void SetText(const char16_t* p);
    // Appends p to the stored text (a value that holds no text becomes p).
    void Append(const char16_t* p);

    // Readings that leave the scratch alone. Reals are truncated toward zero
    // and saturate at the int32 range (NaN gives 0); text reads as its leading
    // decimal number, 0 when there is none.
    std::int32_t ToInt() const;
    double ToReal() const;

    // This value converted to k, written into the scratch; returns the scratch.
    IniValue& ConvertTo(Kind k);
    // This value as text; valid until the next conversion on this value.
    const char16_t* AsText();

    // The sum lies in the left operand's scratch (or is the left operand
    // itself where a strict integer is involved) and has the right operand's kind.
    IniValue& operator+(const IniValue& right);
    // Compares after converting this value to the right operand's kind.
    // The right operand is taken by value so that a == b is never ambiguous
    // with its reversed form.
    bool operator==(IniValue right);

    // For tests.
    Kind CurrentKind() const { return kind; }
    std::int32_t Capacity() const { return capacity; }
    const void* Storage() const { return data; }
    bool IsInline() const { return data == inlineArea; }
    const IniValue* Scratch() const { return scratch; }

    // Scratches live in zero-filled blocks of the platform heap.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* block);

private:
    static constexpr std::int32_t inlineBytes = 8;

    IniValue& EnsureScratch();
    std::int32_t Int() const;
    double Real() const;
    std::size_t TextLength() const; // in code units
    const char16_t* Text() const;
    void ReleaseBlock();

    Kind kind;
    unsigned char* data;
    std::int32_t capacity;
    alignas(8) unsigned char inlineArea[inlineBytes + 2];
    IniValue* scratch;
};
