// The grants of yhqxb as steps: a group with its functions, one function with its group, revoking
// one or all, and everything of the catalogue (fcd groups, scd functions). A grant is never stored
// twice: each grant first deletes the same key of the operator. Each step that writes more than one
// row writes all of it or, on a database error (DbError), none of it.
#pragma once
#include <QString>

class Statement;

// A grantable key with its caption: a group (ownerename, ownercname) or a function (funcename,
// funccname).
struct GrantKey {
    QString key;
    QString caption;
};

// Opens q on the operator's grants in the order they were given.
void openGrants(Statement &q, const QString &operatorCode);
// The group and each of its functions in catalogue order.
void grantGroup(const QString &operatorCode, const GrantKey &group);
// The function and the group it belongs to.
void grantFunction(const QString &operatorCode, const GrantKey &group, const GrantKey &function);
void revokeGrant(const QString &operatorCode, const QString &key);
void revokeAllGrants(const QString &operatorCode);
// Replaces the operator's grants by every group and every function of the catalogue.
void grantEverything(const QString &operatorCode);
