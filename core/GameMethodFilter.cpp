#include <stdexcept>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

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
// Letter case is ignored the way an ordinal comparison ignores it: each character stands for
// its simple uppercase mapping (one character to one, from the Unicode data ICU carries), so
// "ÉTÉ", "ДУРАК" and fullwidth letters match their lower-case words. A mapping that would
// change the character's length in text units is not taken (no such mapping exists today),
// so positions in the folded text are positions in the original.
std::u16string FoldCase(const std::u16string& s) {
    std::u16string out(s);
    for (std::size_t i = 0; i < s.size();) {
        UChar32 c = 0;
        const std::size_t start = i;
        U16_NEXT(s.data(), i, s.size(), c);
        const UChar32 upper = u_toupper(c);
        if (upper == c || U16_LENGTH(upper) != static_cast<int>(i - start)) continue;
        std::size_t k = start;
        UBool unused = false;
        U16_APPEND(out.data(), k, out.size(), upper, unused);
        (void)unused;
    }
    return out;
}
}  // namespace

std::string GameMethod::GetSplitStr(const std::string& currStr) {
    std::u16string text = engine::text::ToUtf16(currStr);
    std::u16string folded = FoldCase(text);
    for (const std::string& w8 : split) {
        if (w8.empty() || w8.find_first_not_of('*') == std::string::npos) continue;
        const std::u16string w = FoldCase(engine::text::ToUtf16(w8));
        // Each hit is starred and the search starts again from the beginning of the text.
        for (std::size_t a = folded.find(w); a != std::u16string::npos; a = folded.find(w)) {
            text.replace(a, w.size(), w.size(), u'*');
            folded.replace(a, w.size(), w.size(), u'*');
        }
    }
    return engine::text::ToUtf8(text);
}

}  // namespace GameDefine
