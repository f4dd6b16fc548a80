/*
 * Turns a list of strings into the three-text packet and turns a reply's argument back into a list
 * of strings. BuildPacket passes one index both to the first text and to PassToken, so the two
 * agree. DecodeReply stops at the first failed check, leaving ok false and items empty. No state
 * is kept between calls.
 */
#include "net/DataEncryptor.h"

#include <openssl/crypto.h>

#include "core/Random.h"
#include "engine/Crypto.h"
#include "net/NetworkConfig.h"
#include "engine/Json.h"

using Vantrel::Network::NetworkConfig;

std::string DataEncryptor::ToBase64(std::string_view utf8) { return engine::Base64Encode(utf8); }

std::optional<std::string> DataEncryptor::FromBase64(std::string_view text) { return engine::Base64Decode(text); }

int DataEncryptor::DrawIndex() { return Vantrel::Random::Range(0, 3); }

std::string DataEncryptor::PassToken(int index) {
    // Index 1 picks PASSKEY2 and 2 picks PASSKEY3; 0 and any number out of range fall to PASSKEY1
    // without an error.
    std::string key = index == 1 ? NetworkConfig::PASSKEY2() : index == 2 ? NetworkConfig::PASSKEY3()
                                                                          : NetworkConfig::PASSKEY1();
    std::string phrase = NetworkConfig::PASSPHRASE();
    std::string addon = NetworkConfig::PACKET_ADDON();
    std::string suffix = NetworkConfig::PACKET_SUFFIX();
    std::string plain;
    // Reserving the full length first keeps the appends from reallocating, which would leave part
    // of the secret in freed memory that Wipe cannot reach.
    plain.reserve(key.size() + phrase.size() + addon.size() + suffix.size());
    plain.append(key).append(phrase).append(addon).append(suffix);
    std::string token = engine::Base64Encode(plain);
    Wipe(plain);
    Wipe(key);
    Wipe(phrase);
    Wipe(addon);
    Wipe(suffix);
    return token;
}

nlohmann::json DataEncryptor::BuildPacket(const std::vector<std::string>& items, int index) {
    const nlohmann::json array(items);
    // Texts that are not valid UTF-8 are sent with the replacement character rather than refused.
    std::string payload = array.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    nlohmann::json list = nlohmann::json::array(
        {ToBase64(std::to_string(index)), PassToken(index), ToBase64(payload)});
    Wipe(payload);  // it may hold a password
    return list;
}

DataEncryptor::Reply DataEncryptor::DecodeReply(const nlohmann::json& args) {
    Reply r;
    if (!args.is_array() || args.empty()) {
        r.error = "no argument";
        return r;
    }
    // Only the first argument is read; further ones are ignored.
    const nlohmann::json& first = args[0];
    if (!first.is_string()) {
        r.error = std::string("argument is ") + first.type_name() + ", not a text";
        return r;
    }
    const auto bytes = FromBase64(first.get_ref<const std::string&>());
    if (!bytes) {
        r.error = "argument is not Base64";
        return r;
    }
    const auto doc = engine::ParseJson(*bytes);
    if (doc.is_discarded()) {
        r.error = "payload is not JSON";
        return r;
    }
    if (!doc.is_array()) {
        r.error = std::string("payload is a JSON ") + doc.type_name() + ", not an array";
        return r;
    }
    r.items.reserve(doc.size());
    for (const auto& item : doc) r.items.push_back(ItemText(item));
    r.ok = true;
    return r;
}

std::string DataEncryptor::ItemText(const nlohmann::json& item) {
    if (item.is_string()) return item.get<std::string>();
    std::string text = item.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Quotes inside nested values go too: {"a":"b"} reads {a:b}, while null reads as the text
    // null.
    std::erase(text, '"');
    return text;
}

void DataEncryptor::Wipe(std::string& text) {
    // The overwrite must come before clear(), which sets the size to 0; OPENSSL_cleanse is used
    // because the compiler may drop a plain memset here.
    if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
    text.clear();
}
