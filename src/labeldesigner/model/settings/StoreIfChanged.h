#pragma once

#include <type_traits>

namespace lc {

// Every settings writer does nothing for an equal value, so that redraws follow real changes
// only. True when the value was stored. The field's type decides what "equal" means.
template <typename T>
bool storeIfChanged(T& field, const std::type_identity_t<T>& value)
{
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

} // namespace lc
