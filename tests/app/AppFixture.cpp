/*
 * Gives each app test a temporary folder with a link to the test program as the executable and the
 * settings file beside it, config lookups sent inside it, a fixed clock and a responder that
 * records each message and answers answerYes. TearDown closes any window still open, removes both
 * hooks and deletes the folder.
 */
#include "AppFixture.h"

#include <QSettings>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Seconds east of UTC: 9 × 3600 = 32400.
constexpr int kJapanOffset = 9 * 3600;

// Kept at file level so FixedNow, a plain function, can serve as the instant source without
// capturing anything.
Instant fixedNow = 0;
Instant FixedNow() {
    return fixedNow;
}

} // namespace

void AppFixture::SetClock(int year, int month, int day, int hour, int minute, int second) {
    fixedNow = FromTimeAtOffset({year, month, day, hour, minute, second}, kJapanOffset);
    SetInstantSource(&FixedNow);
}

void AppFixture::SetUp() {
    // mkdtemp fills in the XXXXXX in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/qorva-app-XXXXXX";
    dir = mkdtemp(pattern);
    exePath = dir + "/qorva";
    // The executable is this test program, so the start-up entry may name it.
    std::filesystem::create_symlink(std::filesystem::read_symlink("/proc/self/exe"), exePath);
    iniPath = dir + "/qorva.ini";
    setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    SetClock(2020, 12, 17, 12, 0, 0);
    // answerYes is read at each message, so a test may change it after SetUp.
    SetMessageResponder([this](MessageKind kind, const QString& text) {
        messages.emplace_back(kind, text);
        return answerYes;
    });
}

void AppFixture::TearDown() {
    if (window)
        Close();
    SetMessageResponder(nullptr);
    SetInstantSource(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void AppFixture::WriteIni(const std::string& text) {
    std::ofstream(iniPath, std::ios::binary) << text;
}

void AppFixture::Start() {
    window = std::make_unique<MoonWindow>(exePath);
}

void AppFixture::Close() {
    window->close();
    window.reset();
}

std::string AppFixture::ReadIniBytes() const {
    std::ifstream in(iniPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string SavedFileBytes(const std::vector<std::u16string>& lines) {
    std::string bytes = "\xFF\xFE";
    for (const auto& line : lines)
        for (char16_t c : line + u"\r\n") {
            // Low byte first: u'A' gives 41 00, and CR LF gives 0D 00 0A 00.
            bytes += char(c & 0xFF);
            bytes += char(c >> 8);
        }
    return bytes;
}
