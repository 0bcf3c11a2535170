#pragma once
// Where the engine's static Java calls go: the registry of fake methods (the desktop default) or a real
// Java VM (engine/jvm/JniJavaVM.h).

#include "engine/JniSignature.h"
#include "engine/JniValue.h"

#include <optional>
#include <string>

namespace engine {

class JniBackend {
public:
    virtual ~JniBackend() = default;

    // Calls the static method and answers its result; nothing when the class or the method is missing or the
    // call fails. `parsed` is `signature` parsed, and the arguments fit it.
    virtual std::optional<JniValue> callStatic(const std::string& classPath, const std::string& method,
                                               const std::string& signature, const JniSignature& parsed,
                                               const JniArguments& arguments) = 0;
};

}  // namespace engine
