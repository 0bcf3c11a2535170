#pragma once
// The engine's bridge to the app's Java side: static Java methods looked up by (class path, method name,
// signature) and called with longs and texts. Calls go to a registry of fake methods, empty by default, until a
// back end with a real Java VM is set. Main thread only, as the game's calls are.

#include "engine/BoundedLog.h"
#include "engine/JniBackend.h"
#include "engine/JniRegistry.h"
#include "engine/JniValue.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// One static call as the call log keeps it.
struct JniCall {
    std::string classPath;
    std::string method;
    std::string signature;
    JniArguments arguments;
    bool answered = false;  // false when the lookup failed, the call did not fit the signature or Java threw
};

class JniHelper {
public:
    static JniHelper& instance();
    ~JniHelper();
    JniHelper(const JniHelper&) = delete;
    JniHelper& operator=(const JniHelper&) = delete;

    // The fake methods (see JniRegistry). They answer only while no other back end is set.
    bool registerStaticMethod(const std::string& classPath, const std::string& method,
                              const std::string& signature, JniMethod body);
    void unregisterStaticMethod(const std::string& classPath, const std::string& method,
                                const std::string& signature);
    bool hasStaticMethod(const std::string& classPath, const std::string& method,
                         const std::string& signature) const;
    // Forgets every fake method and empties the call log; a back end that was set stays.
    void clear();

    // Sends every call to `backend` from now on (a real Java VM); null sends them to the fake methods again.
    void setBackend(std::unique_ptr<JniBackend> backend);
    bool usesFakeMethods() const { return backend_ == nullptr; }

    // Each call looks its method up again. A call is made only when its signature is one JniSignature knows,
    // has the result the call asks for, the arguments fit its parameters and the method exists; otherwise
    // nothing happens: a void call answers false, a long call 0 and a text call "".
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
    JniHelper() = default;
    // Logs the call and answers the method's result, or nothing when the call cannot be made.
    std::optional<JniValue> call(const std::string& classPath, const std::string& method,
                                 const std::string& signature, JniType result, const JniArguments& arguments);
    JniBackend& backend() { return backend_ ? *backend_ : registry_; }

    JniRegistry registry_;
    std::unique_ptr<JniBackend> backend_;
    BoundedLog<JniCall> calls_;
};

}  // namespace engine
