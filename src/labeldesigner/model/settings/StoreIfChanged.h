#pragma once

namespace lc {

// Every settings writer does nothing for an equal value, so that redraws follow real changes
// only. True when the value was stored.
template <typename T>
bool storeIfChanged(T& field, const T& value)
{
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

} // namespace lc
