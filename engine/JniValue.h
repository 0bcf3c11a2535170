#pragma once
// Values crossing to or from the Java side: a 64-bit long ("J") or a Java string ("Ljava/lang/String;"),
// held as the game's text bytes.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using JniValue = std::variant<std::int64_t, std::string>;
using JniArguments = std::vector<JniValue>;
// A fake static method: takes the arguments in signature order and answers the result ("V" ignores it).
using JniMethod = std::function<JniValue(const JniArguments&)>;

}  // namespace engine
