/*
 * Keeps a map from the triple of class path, method name and signature to a callable, and answers
 * static calls from it. The signature is checked at registration, so a call only looks the triple
 * up and runs the body; a triple that was not registered gives nothing.
 */
#include "engine/JniRegistry.h"

#include <utility>

namespace engine {

bool JniRegistry::registerStaticMethod(const std::string& classPath, const std::string& method,
                                       const std::string& signature, JniMethod body) {
    if (!body || !JniSignature::parse(signature)) {
        return false;
    }
    // Assignment replaces an earlier body under the same triple. Methods that differ only in their
    // signature are separate entries, as Java overloads are.
    methods_[Key(classPath, method, signature)] = std::move(body);
    return true;
}

void JniRegistry::unregisterStaticMethod(const std::string& classPath, const std::string& method,
                                         const std::string& signature) {
    methods_.erase(Key(classPath, method, signature));
}

bool JniRegistry::hasStaticMethod(const std::string& classPath, const std::string& method,
                                  const std::string& signature) const {
    return methods_.count(Key(classPath, method, signature)) > 0;
}

std::optional<JniValue> JniRegistry::callStatic(const std::string& classPath, const std::string& method,
                                                const std::string& signature, const JniSignature& /*parsed*/,
                                                const JniArguments& arguments) {
    const auto found = methods_.find(Key(classPath, method, signature));
    if (found == methods_.end()) {
        return std::nullopt;
    }
    // A copy, so that a method may unregister itself or register others while it runs.
    const JniMethod body = found->second;
    return body(arguments);
}

}  // namespace engine
