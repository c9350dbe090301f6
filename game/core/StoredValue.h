#pragma once
// An observable value cell of the save tree. Setting a new value asks the save system for a
// throttled save first and then tells the subscribers, so a subscriber that reads Value()
// sees the new value and the change is already on its way to disk.

#include "engine/core/Event.h"

/// Asks the save system for a throttled save (does nothing while there is none).
void RequestStoredValueSave();

template <class T>
class StoredValue {
public:
    /// Holds T's default (0, false); raises nothing and requests no save.
    StoredValue() : value() {}
    /// Holds `value`; raises nothing and requests no save.
    explicit StoredValue(T value) : value(value) {}
    // A stored value has an identity (its subscribers): the save tree is never copied.
    StoredValue(const StoredValue&) = delete;
    StoredValue& operator=(const StoredValue&) = delete;

    /// The current value.
    T Value() const { return value; }
    /// Stores `newValue`; when it differs, requests a save and then raises OnValueChanged.
    void SetValue(T newValue) {
        if (newValue == value) return;
        value = newValue;
        RequestStoredValueSave();
        OnValueChanged.Raise(newValue);
    }

    /// Raised after every change, with the new value.
    engine::Event<T> OnValueChanged;

private:
    T value;
};
