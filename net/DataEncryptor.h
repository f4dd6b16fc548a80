#pragma once
// The account link's encodings.
//
// A packet to the account server is a list of three texts:
//   0  Base64 of the decimal text of an index 0, 1 or 2, drawn for every packet
//   1  the pass token of that index: Base64 of pass key (the index picks PASSKEY1, 2 or 3),
//      pass phrase, affix and suffix, joined in this order, as agreed with the server
//   2  Base64 of the compact JSON array of the packet's strings
// A reply carries one argument: Base64 of a JSON array whose items are read by position.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class DataEncryptor {
public:
    static std::string ToBase64(std::string_view utf8);
    // Nullopt when the text is not strict Base64.
    static std::optional<std::string> FromBase64(std::string_view text);

    // A random index 0, 1 or 2 (equal chance).
    static int DrawIndex();
    // The pass token for `index` (0..2), built now from the settings. The caller wipes it
    // (Wipe) once it is sent; it is never logged.
    static std::string PassToken(int index);
    // The three texts of one packet, with the index given.
    static nlohmann::json BuildPacket(const std::vector<std::string>& items, int index);

    struct Reply {
        bool ok = false;
        std::vector<std::string> items;
        std::string error;  // why a reply was refused; never quotes the reply
    };
    // The items of a reply's arguments; see ItemText for how each item reads.
    static Reply DecodeReply(const nlohmann::json& args);
    // A string item is its text; any other item is its JSON text without double quotes, so
    // 200 and "200" read alike.
    static std::string ItemText(const nlohmann::json& item);

    // Overwrites a text that held secret material, then empties it.
    static void Wipe(std::string& text);
};
