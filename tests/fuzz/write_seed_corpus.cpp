// Writes the fuzzer's seed corpus: one file for each text that the paste's tests name, accepted,
// translucent and refused alike, the web platform's rows among them. Usage: write_seed_corpus
// <folder>
#include "PasteCases.h"
#include "WebPlatformCases.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// Binary mode keeps the bytes as they are: in text mode Windows would store "\n" as "\r\n". If the
// file cannot be opened, the stream is already in a failed state, so nothing is written and the
// result is false.
bool write(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out);
}

// Pads to three digits, so that names sort in order up to 999: ("long", 7) gives "long-007".
std::string numbered(const char* kind, std::size_t number) {
    char name[64];
    std::snprintf(name, sizeof name, "%s-%03zu", kind, number);
    return name;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // A folder that already exists is no error, and missing parents are made too. Seeds of the
    // same name are overwritten; other files stay.
    std::filesystem::create_directories(folder);
    bool written = true;
    // Runs on through all five tables instead of starting again for each kind, so it ends as the
    // total. After "accepted-002" as the last accepted text, the first translucent one would be
    // "translucent-003".
    std::size_t count = 0;
    for (const paste_cases::Accepted& accepted : paste_cases::kAccepted)
        written &= write(folder / numbered("accepted", ++count), accepted.text);
    for (const paste_cases::Refused& translucent : paste_cases::kTranslucent)
        written &= write(folder / numbered("translucent", ++count), translucent.text);
    for (const paste_cases::Refused& refused : paste_cases::kRefused)
        written &= write(folder / numbered("refused", ++count), refused.text);
    for (const paste_cases::LongText& text : paste_cases::kLongTexts)
        written &= write(folder / numbered("long", ++count), text.text());
    for (const web_platform_cases::Row& row : web_platform_cases::kRows)
        written &= write(folder / numbered("web-platform", ++count), row.text);
    if (!written) {
        std::fprintf(stderr, "%s: could not write the seeds into %s\n", argv[0], argv[1]);
        return 1;
    }
    std::printf("%zu seeds in %s\n", count, argv[1]);
    return 0;
}
