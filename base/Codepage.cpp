#include "base/Codepage.h"

#include "base/Text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iconv.h>
#include <langinfo.h>

namespace {

constexpr std::string_view replacementUtf8 = "\xEF\xBF\xBD"; // U+FFFD

std::string Normalised(const std::string& codeset) {
    std::string n;
    for (const char c : codeset)
        if (c != '-' && c != '_')
            n.push_back(char(std::toupper(static_cast<unsigned char>(c))));
    return n;
}

bool IsUtf8(const std::string& codeset) {
    return Normalised(codeset) == "UTF8";
}

bool IsAscii(const std::string& codeset) {
    const std::string n = Normalised(codeset);
    return n == "ANSIX3.41968" || n == "ASCII" || n == "USASCII";
}

// Owns an iconv descriptor; invalid when iconv does not know the pair.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (Valid())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts all of `in`. onInvalid(out, rest) is called at a sequence
    // iconv rejects and returns how many input bytes to skip; at an
    // incomplete sequence at the end it is called once and the rest dropped.
    template <typename OnInvalid> std::string Convert(std::string_view in, OnInvalid onInvalid) {
        std::string out;
        char buf[256];
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        while (srcLeft > 0) {
            char* dst = buf;
            std::size_t dstLeft = sizeof buf;
            const std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, std::size_t(dst - buf));
            if (r != std::size_t(-1))
                continue;
            if (errno == E2BIG)
                continue;
            if (errno == EINVAL) { // truncated sequence at the end
                onInvalid(out, std::string_view(src, srcLeft));
                break;
            }
            // EILSEQ, or anything else: skip what the caller says, at least one byte.
            const std::size_t skip =
                std::min(srcLeft, std::max<std::size_t>(1, onInvalid(out, {src, srcLeft})));
            src += skip;
            srcLeft -= skip;
        }
        // Stateful encodings may still owe a closing sequence.
        char* dst = buf;
        std::size_t dstLeft = sizeof buf;
        iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
        out.append(buf, std::size_t(dst - buf));
        return out;
    }

private:
    iconv_t cd_;
};

// Bytes in the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0 && lead < 0xF0)
        return 3;
    if (lead >= 0xC0 && lead < 0xE0)
        return 2;
    return 1;
}

} // namespace

std::string AnsiCodeset() {
    const std::string codeset = nl_langinfo(CODESET);
    return IsAscii(codeset) ? std::string("UTF-8") : codeset;
}

std::u16string AnsiToUtf16(std::string_view bytes) {
    return CodesetToUtf16(bytes, AnsiCodeset());
}

std::string Utf16ToAnsi(std::u16string_view text) {
    return Utf16ToCodeset(text, AnsiCodeset());
}

std::u16string CodesetToUtf16(std::string_view bytes, const std::string& codeset) {
    if (IsUtf8(codeset))
        return Utf8ToUtf16(bytes);
    Converter c("UTF-8", codeset.c_str());
    if (!c.Valid())
        return Utf8ToUtf16(bytes);
    const std::string utf8 = c.Convert(bytes, [](std::string& out, std::string_view) {
        out.append(replacementUtf8);
        return std::size_t(1);
    });
    return Utf8ToUtf16(utf8);
}

std::string Utf16ToCodeset(std::u16string_view text, const std::string& codeset) {
    const std::string utf8 = Utf16ToUtf8(text);
    if (IsUtf8(codeset))
        return utf8;
    Converter c(codeset.c_str(), "UTF-8");
    if (!c.Valid())
        return utf8;
    // The input is well-formed UTF-8, so a rejected sequence is a character
    // the codeset lacks: replace the whole character.
    return c.Convert(utf8, [](std::string& out, std::string_view rest) {
        out.push_back('?');
        return Utf8SequenceLength(static_cast<unsigned char>(rest.front()));
    });
}
