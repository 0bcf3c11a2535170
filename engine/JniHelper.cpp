#include "engine/JniHelper.h"

#include <utility>

namespace engine {

namespace {

const std::string kStringType = "Ljava/lang/String;";

}  // namespace

JniHelper& JniHelper::instance() {
    static JniHelper helper;
    return helper;
}

bool JniHelper::registerStaticMethod(const std::string& classPath, const std::string& method,
                                     const std::string& signature, JniMethod body) {
    Signature parsed;
    if (!body || !parseSignature(signature, parsed)) {
        return false;
    }
    methods_[Key(classPath, method, signature)] = Entry{parsed, std::move(body)};
    return true;
}

void JniHelper::unregisterStaticMethod(const std::string& classPath, const std::string& method,
                                       const std::string& signature) {
    methods_.erase(Key(classPath, method, signature));
}

void JniHelper::clear() {
    methods_.clear();
    calls_.clear();
}

bool JniHelper::hasStaticMethod(const std::string& classPath, const std::string& method,
                                const std::string& signature) const {
    return methods_.count(Key(classPath, method, signature)) > 0;
}

bool JniHelper::callStaticVoidMethod(const std::string& classPath, const std::string& method,
                                     const std::string& signature, const JniArguments& arguments) {
    return call(classPath, method, signature, Kind::Void, arguments).has_value();
}

std::int64_t JniHelper::callStaticLongMethod(const std::string& classPath, const std::string& method,
                                             const std::string& signature, const JniArguments& arguments) {
    const std::optional<JniValue> result = call(classPath, method, signature, Kind::Long, arguments);
    const std::int64_t* number = result ? std::get_if<std::int64_t>(&*result) : nullptr;
    return number ? *number : 0;
}

std::string JniHelper::callStaticStringMethod(const std::string& classPath, const std::string& method,
                                              const std::string& signature, const JniArguments& arguments) {
    const std::optional<JniValue> result = call(classPath, method, signature, Kind::Text, arguments);
    const std::string* text = result ? std::get_if<std::string>(&*result) : nullptr;
    return text ? *text : std::string();
}

std::string JniHelper::textArgument(const JniArguments& arguments, std::size_t index) {
    const std::string* text = index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
    return text ? *text : std::string();
}

std::int64_t JniHelper::longArgument(const JniArguments& arguments, std::size_t index) {
    const std::int64_t* number = index < arguments.size() ? std::get_if<std::int64_t>(&arguments[index]) : nullptr;
    return number ? *number : 0;
}

bool JniHelper::parseSignature(const std::string& text, Signature& parsed) {
    if (text.empty() || text[0] != '(') {
        return false;
    }
    std::size_t at = 1;
    parsed.parameters.clear();
    while (at < text.size() && text[at] != ')') {
        if (text[at] == 'J') {
            parsed.parameters.push_back(Kind::Long);
            at += 1;
        } else if (text.compare(at, kStringType.size(), kStringType) == 0) {
            parsed.parameters.push_back(Kind::Text);
            at += kStringType.size();
        } else {
            return false;
        }
    }
    if (at >= text.size()) {
        return false;
    }
    const std::string result = text.substr(at + 1);
    if (result == "V") {
        parsed.result = Kind::Void;
    } else if (result == "J") {
        parsed.result = Kind::Long;
    } else if (result == kStringType) {
        parsed.result = Kind::Text;
    } else {
        return false;
    }
    return true;
}

bool JniHelper::fits(const Signature& signature, Kind result, const JniArguments& arguments) {
    if (signature.result != result || signature.parameters.size() != arguments.size()) {
        return false;
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const bool is_text = std::holds_alternative<std::string>(arguments[i]);
        if (is_text != (signature.parameters[i] == Kind::Text)) {
            return false;
        }
    }
    return true;
}

std::optional<JniValue> JniHelper::call(const std::string& classPath, const std::string& method,
                                        const std::string& signature, Kind result,
                                        const JniArguments& arguments) {
    const auto found = methods_.find(Key(classPath, method, signature));
    const bool answered = found != methods_.end() && fits(found->second.signature, result, arguments);
    calls_.push(JniCall{classPath, method, signature, arguments, answered});
    if (!answered) {
        return std::nullopt;
    }
    // A copy, so that a method may unregister itself or register others while it runs.
    const JniMethod body = found->second.body;
    return body(arguments);
}

}  // namespace engine
