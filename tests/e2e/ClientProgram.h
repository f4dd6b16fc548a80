#pragma once
// The client program itself (the `vantrel` executable), started as a player starts it, with
// its output in a file; for the end-to-end checks that need a whole process: settings that
// survive a restart, the demo's session as scripts/run plays it.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testkit/ChildProgram.h"

namespace e2e {

inline std::string SourceResources() {
    const char* src = std::getenv("VANTREL_SOURCE_DIR");
    return src ? std::string(src) + "/resources" : std::string("resources");
}

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

using testkit::ProgramRun;

// The account link's deployment values, as tools/demo writes them, into a data folder.
inline void WriteAccountLinkSettings(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / "settings.json") << R"({
  "AccountLink.PassKey1": {"type": "string", "value": "demo-key-one"},
  "AccountLink.PassKey2": {"type": "string", "value": "demo-key-two"},
  "AccountLink.PassKey3": {"type": "string", "value": "demo-key-three"},
  "AccountLink.PassPhrase": {"type": "string", "value": "demo-phrase"},
  "AccountLink.PacketAddon": {"type": "string", "value": "demo-addon"},
  "AccountLink.TokenSuffix": {"type": "string", "value": "demo-suffix"}
})";
}

// The lines of a program's output.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        out.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) break;
        from = end + 1;
    }
    return out;
}

// What a player of a run that went well reads: no error or warning line, and nothing but
// English (the demo's content is written in it too). Returns the offending lines.
inline std::vector<std::string> LinesAnOperatorWouldQuestion(const std::string& printed) {
    std::vector<std::string> bad;
    for (const std::string& line : Lines(printed)) {
        bool ascii = true;
        for (unsigned char c : line) ascii = ascii && c < 0x80;
        if (!ascii || line.rfind("[error]", 0) == 0 || line.rfind("[warning]", 0) == 0) bad.push_back(line);
    }
    return bad;
}

// Runs the client program with `args` (after the program's name), its standard output and
// error going to `out`; waits for it to end by itself, at most `limit`.
inline ProgramRun RunClientProgram(std::vector<std::string> args, const std::filesystem::path& out,
                                   std::chrono::seconds limit) {
    return testkit::RunProgram(VANTREL_CLIENT_PROGRAM, std::move(args), out, limit);
}

}  // namespace e2e
