#pragma once
// Fake static Java methods, looked up by (class path, method name, signature): the Java side of the desktop
// and of most tests. Empty until something registers methods.

#include "engine/JniBackend.h"

#include <map>
#include <string>
#include <tuple>

namespace engine {

class JniRegistry : public JniBackend {
public:
    // Registers (or replaces) a method; a signature outside JniSignature's subset or an empty body is refused.
    bool registerStaticMethod(const std::string& classPath, const std::string& method, const std::string& signature,
                              JniMethod body);
    void unregisterStaticMethod(const std::string& classPath, const std::string& method,
                                const std::string& signature);
    bool hasStaticMethod(const std::string& classPath, const std::string& method,
                         const std::string& signature) const;
    void clear() { methods_.clear(); }

    std::optional<JniValue> callStatic(const std::string& classPath, const std::string& method,
                                       const std::string& signature, const JniSignature& parsed,
                                       const JniArguments& arguments) override;

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, JniMethod> methods_;
};

}  // namespace engine
