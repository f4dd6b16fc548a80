/*
 * Makes a readable short type name for error texts by demangling the runtime name, or taking it
 * raw if that fails, and cutting qualifiers in one pass.
 */
#include "core/Callback.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace Vantrel::detail {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);

    // Drop every qualifier: "A::B::C<D::E>" -> "C<E>".
    std::string out;
    out.reserve(full.size());
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            // Stops at the first character that cannot be in an identifier: in "C<D::E>" only D
            // goes, as '<' ends the run.
            while (!out.empty() && (std::isalnum(static_cast<unsigned char>(out.back())) || out.back() == '_'))
                out.pop_back();
            static constexpr std::string_view kAnon = "(anonymous namespace)";
            // This qualifier ends in ')', where the loop above removes nothing, so it is cut as a
            // whole.
            if (out.size() >= kAnon.size() && out.compare(out.size() - kAnon.size(), kAnon.size(), kAnon) == 0)
                out.erase(out.size() - kAnon.size());
            ++i;
            continue;
        }
        out += full[i];
    }
    return out;
}

}  // namespace Vantrel::detail
