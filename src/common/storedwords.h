// The words the database stores with a fixed meaning: room states, yes and no, and the fee names
// the program itself acts on. Written once here so a comparison and a write can never differ.
#pragma once
#include <QString>

namespace StoredWords {

// zf_fjb.fjzt (letting) and zf_fjb.fjydzt (booking).
inline const QString Vacant = QStringLiteral("空闲");
inline const QString Let = QStringLiteral("已租");
inline const QString Booked = QStringLiteral("预定");

// Yes/no columns: zf_fjb.czlx (let by the month), zf_fjb.sffj, zf_fkxxb.sfrz, the area setting.
inline const QString Yes = QStringLiteral("是");
inline const QString No = QStringLiteral("否");

// Fee names (sflx / fymc) the lease and charging steps write or look for.
inline const QString RentFee = QStringLiteral("房租租金");
inline const QString DepositFee = QStringLiteral("押金");
inline const QString PowerFee = QStringLiteral("电费");
inline const QString WaterFee = QStringLiteral("水费");
inline const QString PropertyFee = QStringLiteral("物业管理费");

} // namespace StoredWords
