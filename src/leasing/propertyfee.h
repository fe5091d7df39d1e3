// Fee items the program itself relies on: whether an item of a name exists, and 物业管理费, which
// the charging window computes by floor area and which must exist, also after an initialisation
// emptied the fee items.
#pragma once
#include <QString>

// Whether the catalogue holds a fee item of this name (counted on qcx).
bool feeItemExists(const QString &sfmc);

// Adds the item with its default price of 8 when it is missing; an existing one keeps its price.
void ensurePropertyFeeItem();
