#pragma once
// The engine's bridge to the app's Java side: static Java methods looked up by (class path, method name,
// signature) in a registry. Nothing is registered by default, so every lookup fails until the desktop
// stand-in of the Java side (or a test) registers fake methods. Main thread only, as the game's calls are.

#include "engine/BoundedLog.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace engine {

// A value crossing to or from Java: a 64-bit long ("J") or a Java string ("Ljava/lang/String;"), whose
// bytes pass through unchanged.
using JniValue = std::variant<std::int64_t, std::string>;
using JniArguments = std::vector<JniValue>;
// A fake static method: takes the arguments in signature order and answers the result ("V" ignores it).
using JniMethod = std::function<JniValue(const JniArguments&)>;

// One static call as the call log keeps it.
struct JniCall {
    std::string classPath;
    std::string method;
    std::string signature;
    JniArguments arguments;
    bool answered = false;  // false when the lookup failed or the call did not fit the signature
};

class JniHelper {
public:
    static JniHelper& instance();

    // Registers (or replaces) a fake method. Only signatures made of "J" and "Ljava/lang/String;"
    // arguments with a "V", "J" or "Ljava/lang/String;" result are understood; others are refused.
    bool registerStaticMethod(const std::string& classPath, const std::string& method,
                              const std::string& signature, JniMethod body);
    void unregisterStaticMethod(const std::string& classPath, const std::string& method,
                                const std::string& signature);
    // Forgets every method and empties the call log.
    void clear();

    bool hasStaticMethod(const std::string& classPath, const std::string& method,
                         const std::string& signature) const;

    // Each call looks its method up again. A call is made only when the method exists, its signature has
    // the result the call asks for and the arguments fit its parameters; otherwise nothing happens: a void
    // call answers false, a long call 0 and a text call "".
    bool callStaticVoidMethod(const std::string& classPath, const std::string& method,
                              const std::string& signature, const JniArguments& arguments = {});
    std::int64_t callStaticLongMethod(const std::string& classPath, const std::string& method,
                                      const std::string& signature, const JniArguments& arguments = {});
    std::string callStaticStringMethod(const std::string& classPath, const std::string& method,
                                       const std::string& signature, const JniArguments& arguments = {});

    // Every call made, found or not, oldest first; bounded like the other recorders.
    const std::deque<JniCall>& calls() const { return calls_.entries(); }
    void clearCalls() { calls_.clear(); }

    // Helpers for fake methods: the argument at index as a text or a long; "" or 0 when it is not one.
    static std::string textArgument(const JniArguments& arguments, std::size_t index);
    static std::int64_t longArgument(const JniArguments& arguments, std::size_t index);

private:
    enum class Kind { Void, Long, Text };
    struct Signature {
        std::vector<Kind> parameters;
        Kind result = Kind::Void;
    };
    using Key = std::tuple<std::string, std::string, std::string>;
    struct Entry {
        Signature signature;
        JniMethod body;
    };

    JniHelper() = default;
    static bool parseSignature(const std::string& text, Signature& parsed);
    static bool fits(const Signature& signature, Kind result, const JniArguments& arguments);
    // Logs the call and answers the method's result, or nothing when the call cannot be made.
    std::optional<JniValue> call(const std::string& classPath, const std::string& method,
                                 const std::string& signature, Kind result, const JniArguments& arguments);

    std::map<Key, Entry> methods_;
    BoundedLog<JniCall> calls_;
};

}  // namespace engine
