/*
 * Reads a signature from left to right into parameter kinds and a result kind, and checks argument
 * lists against them. Text outside the subset gives nothing at all, not the part read so far.
 */
#include "engine/JniSignature.h"

namespace engine {

namespace {

const std::string kStringType = "Ljava/lang/String;";

std::optional<JniType> typeOf(const std::string& text) {
    if (text == "V") {
        return JniType::Void;
    }
    if (text == "J") {
        return JniType::Long;
    }
    if (text == kStringType) {
        return JniType::Text;
    }
    return std::nullopt;
}

}  // namespace

std::optional<JniSignature> JniSignature::parse(const std::string& text) {
    if (text.empty() || text[0] != '(') {
        return std::nullopt;
    }
    JniSignature parsed;
    std::size_t at = 1;
    // For "(JLjava/lang/String;)V" this reads the long at 1 and the string type at 2 to 19, and
    // stops at the parenthesis at 20.
    while (at < text.size() && text[at] != ')') {
        if (text[at] == 'J') {
            parsed.parameters.push_back(JniType::Long);
            at += 1;
        } else if (text.compare(at, kStringType.size(), kStringType) == 0) {
            parsed.parameters.push_back(JniType::Text);
            at += kStringType.size();
        } else {
            return std::nullopt;
        }
    }
    if (at >= text.size()) {
        return std::nullopt;
    }
    // The whole rest has to be one type, so "()VJ" is refused. "V" is accepted only here, as the
    // loop above has no case for it.
    const std::optional<JniType> result = typeOf(text.substr(at + 1));
    if (!result) {
        return std::nullopt;
    }
    parsed.result = *result;
    return parsed;
}

bool JniSignature::accepts(const JniArguments& arguments) const {
    if (parameters.size() != arguments.size()) {
        return false;
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const bool is_text = std::holds_alternative<std::string>(arguments[i]);
        if (is_text != (parameters[i] == JniType::Text)) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
