#include <stdexcept>

#include "core/GameMethod.h"
#include "core/ResourcesManager.h"
#include "engine/Assets.h"
#include "engine/Text.h"

namespace GameDefine {

void GameMethod::FileRead() {
    split.clear();
    auto asset = Vantrel::Resource::ResourcesManager::Instance()
                     .loadImmediate("Config/filter", Vantrel::Resource::ResourceType::ASSET, "Resources")
                     ->AssetAs<engine::TextAsset>();
    if (!asset) throw std::runtime_error("the banned-word list Config/filter is missing");
    for (const std::string& piece : engine::text::Split(asset->text(), ',')) split.push_back(engine::text::Trim(piece));
}

namespace {
char16_t FoldCase(char16_t c) {
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
    return c;
}

// First position of `word` in `text` at or after 0, comparing unit by unit ignoring case.
std::ptrdiff_t FindIgnoreCase(const std::u16string& text, const std::u16string& word) {
    if (word.size() > text.size()) return -1;
    for (std::size_t a = 0; a + word.size() <= text.size(); ++a) {
        std::size_t k = 0;
        while (k < word.size() && FoldCase(text[a + k]) == FoldCase(word[k])) ++k;
        if (k == word.size()) return static_cast<std::ptrdiff_t>(a);
    }
    return -1;
}
}  // namespace

std::string GameMethod::GetSplitStr(const std::string& currStr) {
    std::u16string text = engine::text::ToUtf16(currStr);
    for (const std::string& w8 : split) {
        if (w8.empty() || w8.find_first_not_of('*') == std::string::npos) continue;
        std::u16string w = engine::text::ToUtf16(w8);
        for (std::ptrdiff_t a = FindIgnoreCase(text, w); a >= 0; a = FindIgnoreCase(text, w)) {
            for (std::size_t k = 0; k < w.size(); ++k) text[static_cast<std::size_t>(a) + k] = u'*';
        }
    }
    return engine::text::ToUtf8(text);
}

}  // namespace GameDefine
