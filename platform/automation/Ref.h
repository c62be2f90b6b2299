#pragma once
#include <memory>
#include <type_traits>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl TESL_API {

// A counted reference to an object, or no object. Using it on no object raises
// run-time error 91 instead of crashing, so error handlers can catch the failure.
template <class T>
class TESL_API Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::shared_ptr<T> ptr) : ptr_(std::move(ptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.shared()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(std::shared_ptr<U> ptr) : ptr_(std::move(ptr)) {}

    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }
    T& get() const {
        if (!ptr_) RaiseRuntimeError(ObjectNotSet);
        return *ptr_;
    }

    explicit operator bool() const noexcept { return static_cast<bool>(ptr_); }
    bool IsNothing() const noexcept { return !ptr_; }
    const std::shared_ptr<T>& shared() const noexcept { return ptr_; }
    std::weak_ptr<T> weak() const noexcept { return ptr_; }
    void reset() noexcept { ptr_.reset(); }

    // Identity: two references are equal when they name the same object.
    template <class U>
    bool Is(const Ref<U>& other) const noexcept {
        return dynamic_cast<const IObject*>(ptr_.get()) == dynamic_cast<const IObject*>(other.shared().get());
    }

private:
    std::shared_ptr<T> ptr_;
};

// Asks an object for another of its interfaces: no object when it does not implement it.
template <class To, class From>
Ref<To> query(const Ref<From>& from) {
    return Ref<To>(std::dynamic_pointer_cast<To>(from.shared()));
}

// Creates an object behind a reference; objects are never made on the stack.
template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

}  // namespace tesl
