#pragma once
#include <utility>

#include <tessaline/platform/automation/Ref.h>

namespace tesl {

// The interface a reference type names: RefTarget<Ref<ICrossSection>> is ICrossSection.
template <class R>
struct RefTargetOf;

template <class T>
struct RefTargetOf<Ref<T>> {
    using type = T;
};

template <class R>
using RefTarget = typename RefTargetOf<R>::type;

}  // namespace tesl
