#pragma once
// A static Java method's JNI signature in the subset the game calls: "J" and "Ljava/lang/String;"
// parameters with a "V", "J" or "Ljava/lang/String;" result.

#include "engine/JniValue.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class JniType { Void, Long, Text };

struct JniSignature {
    std::vector<JniType> parameters;
    JniType result = JniType::Void;

    // Nothing for a signature outside the subset.
    static std::optional<JniSignature> parse(const std::string& text);
    // The arguments are as many as the parameters, each of its parameter's kind.
    bool accepts(const JniArguments& arguments) const;
};

}  // namespace engine
