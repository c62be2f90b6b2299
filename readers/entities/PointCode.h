#pragma once
#include <atomic>
#include <cstddef>
#include <utility>

#include <tessaline/core/text/SharedText.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// A point's code as written and its description. The points of one code share one of these,
// so a point carries its code and description in one pointer; no object stands for a point
// without either.
struct PointCode {
    Text code;
    SharedText description;
};

// A counted reference to a PointCode, the size of one pointer: every surveyed point holds one,
// and half the size of a shared pointer is 8 bytes less per point of a large survey.
class SharedPointCode {
public:
    SharedPointCode() = default;
    SharedPointCode(std::nullptr_t) {}
    static SharedPointCode Make(PointCode code) { return SharedPointCode(new Node{std::move(code), {1}}); }

    SharedPointCode(const SharedPointCode& other) : node_(other.node_) { Hold(); }
    SharedPointCode(SharedPointCode&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    SharedPointCode& operator=(SharedPointCode other) noexcept {
        std::swap(node_, other.node_);
        return *this;
    }
    ~SharedPointCode() { Release(); }

    const PointCode* get() const { return node_ ? &node_->code : nullptr; }
    const PointCode* operator->() const { return get(); }
    explicit operator bool() const { return node_ != nullptr; }
    friend bool operator==(const SharedPointCode& a, const SharedPointCode& b) { return a.node_ == b.node_; }

private:
    struct Node {
        PointCode code;
        std::atomic<std::size_t> uses;
    };

    explicit SharedPointCode(Node* node) : node_(node) {}
    void Hold() const {
        if (node_) node_->uses.fetch_add(1, std::memory_order_relaxed);
    }
    void Release() {
        if (node_ && node_->uses.fetch_sub(1, std::memory_order_acq_rel) == 1) delete node_;
    }

    Node* node_ = nullptr;
};

}  // namespace tesl
