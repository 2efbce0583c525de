/*
 * Keeps a list's rows behind a shared pointer to const; a default list gets an empty table, ready
 * to compare.
 */
#include "platform/core/FieldValue.h"

#include <utility>

namespace sawari {

FieldList::FieldList() : rows_(std::make_shared<const FieldRows>()) {}

FieldList::FieldList(FieldRows rows) : rows_(std::make_shared<const FieldRows>(std::move(rows))) {}

bool FieldList::operator==(const FieldList& other) const {
    return rows_->entries == other.rows_->entries;
}

}  // namespace sawari
