/*
 * Routes static Java calls by class path, method and signature to the back end that was set, or
 * else to the registry of fake methods. The typed call methods all pass through `call`, which
 * checks the signature, dispatches and logs, and they then unpack the answer or fall back to a
 * default. Registration touches only the registry, so it works while another back end is set but
 * has no effect on calls until that one is removed.
 */
#include "engine/JniHelper.h"

#include <utility>

namespace engine {

JniHelper& JniHelper::instance() {
    static JniHelper helper;
    return helper;
}

JniHelper::~JniHelper() = default;

bool JniHelper::registerStaticMethod(const std::string& classPath, const std::string& method,
                                     const std::string& signature, JniMethod body) {
    return registry_.registerStaticMethod(classPath, method, signature, std::move(body));
}

void JniHelper::unregisterStaticMethod(const std::string& classPath, const std::string& method,
                                       const std::string& signature) {
    registry_.unregisterStaticMethod(classPath, method, signature);
}

bool JniHelper::hasStaticMethod(const std::string& classPath, const std::string& method,
                                const std::string& signature) const {
    return registry_.hasStaticMethod(classPath, method, signature);
}

void JniHelper::clear() {
    registry_.clear();
    calls_.clear();
}

void JniHelper::setBackend(std::unique_ptr<JniBackend> backend) {
    // The helper owns the back end; the one set before is destroyed here.
    backend_ = std::move(backend);
}

bool JniHelper::callStaticVoidMethod(const std::string& classPath, const std::string& method,
                                     const std::string& signature, const JniArguments& arguments) {
    // Success is judged by whether there is an answer at all, so a back end must return some value
    // even for a void method.
    return call(classPath, method, signature, JniType::Void, arguments).has_value();
}

std::int64_t JniHelper::callStaticLongMethod(const std::string& classPath, const std::string& method,
                                             const std::string& signature, const JniArguments& arguments) {
    const std::optional<JniValue> result = call(classPath, method, signature, JniType::Long, arguments);
    // No answer and an answer of another type both end as 0. A caller that must tell a failed call
    // from a real 0 can look at `answered` in the call log.
    const std::int64_t* number = result ? std::get_if<std::int64_t>(&*result) : nullptr;
    return number ? *number : 0;
}

std::string JniHelper::callStaticStringMethod(const std::string& classPath, const std::string& method,
                                              const std::string& signature, const JniArguments& arguments) {
    const std::optional<JniValue> result = call(classPath, method, signature, JniType::Text, arguments);
    const std::string* text = result ? std::get_if<std::string>(&*result) : nullptr;
    return text ? *text : std::string();
}

std::string JniHelper::textArgument(const JniArguments& arguments, std::size_t index) {
    // The index is tested before the element is read, so a fake method may ask for an argument it
    // was not given.
    const std::string* text = index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
    return text ? *text : std::string();
}

std::int64_t JniHelper::longArgument(const JniArguments& arguments, std::size_t index) {
    const std::int64_t* number = index < arguments.size() ? std::get_if<std::int64_t>(&arguments[index]) : nullptr;
    return number ? *number : 0;
}

std::optional<JniValue> JniHelper::call(const std::string& classPath, const std::string& method,
                                        const std::string& signature, JniType result,
                                        const JniArguments& arguments) {
    const std::optional<JniSignature> parsed = JniSignature::parse(signature);
    std::optional<JniValue> answer;
    // The order matters: `parsed` may be read only once it is known to hold a value. A long call
    // with a signature whose result is text stops here and never reaches the back end, which can
    // therefore rely on arguments that fit.
    if (parsed && parsed->result == result && parsed->accepts(arguments)) {
        answer = backend().callStatic(classPath, method, signature, *parsed, arguments);
    }
    // Logged after the back end returns, because `answered` is known only then; refused calls are
    // logged too, with `answered` false. A call made from inside a method body is thus logged
    // ahead of the outer one.
    calls_.push(JniCall{classPath, method, signature, arguments, answer.has_value()});
    return answer;
}

}  // namespace engine
