#pragma once
// The account link's colour-tagged log. Each line is a tag, the text and "</color>"; the
// lines are written only while AppConfig::SHOW_DEBUG is on, at the debugging level (what an
// operator needs to know of the link is logged in words by the link itself). The functions with a result
// hand the text back, so a caller can log and use a text in one expression.
//
// Nothing that carries pass material, a password or a purchase code is ever given to it:
// packets are described by their name and size.
#include <string>
#include <string_view>

class Clog {
public:
    static std::string E(std::string_view text);  // errors
    static std::string D(std::string_view text);  // debugging
    static std::string N(std::string_view text);  // the link's own events
    static std::string V(std::string_view text);  // checks
    static std::string U(std::string_view text);  // anything else
    static void SendPacket(std::string_view text);

    static constexpr const char* kError = "<color=red><b>[ERROR] : </b>";
    static constexpr const char* kDebug = "<color=yellow><b>[DEBUG] : </b>";
    static constexpr const char* kNetwork = "<color=cyan><b>[NETWORK] : </b>";
    static constexpr const char* kChecker = "<color=orange><b>[CHECKER] : </b>";
    static constexpr const char* kUniversal = "<color=green><b>[UNIVERSAL] : </b>";
    static constexpr const char* kSendPacket = "<color=blue><b>[NETWORK-SENDPACKET] : </b>";
    static constexpr const char* kEnd = "</color>";
};
