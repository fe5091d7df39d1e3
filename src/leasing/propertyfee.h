// The fee item 物业管理费 the charging window computes by floor area: it must exist, also after an
// initialisation emptied the fee items.
#pragma once

// Adds the item with its default price of 8 when it is missing; an existing one keeps its price.
void ensurePropertyFeeItem();
