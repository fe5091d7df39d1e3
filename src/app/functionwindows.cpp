/*
 * Maps a menu entry or navigation key to a factory that builds its window under a given parent.
 * The table is built once on first use. createFunctionWindow returns nullptr for a name the table
 * lacks, and hasFunctionWindow lets callers tell names that open a window from ones handled
 * elsewhere.
 */
#include "app/functionwindows.h"
#include "rooms/tformftgl.h"
#include "rooms/tformfjxx.h"
#include "rooms/tformfjyd.h"
#include "leasing/tformsfmcsz.h"
#include "tenants/tformfkcx.h"
#include "app/tformzxbz.h"
#include "queries/tformczlscx.h"
#include "queries/tformczqkcx.h"
#include "queries/tformqfcx.h"
#include "queries/tformsdcx.h"
#include "queries/tformsfhzcx.h"
#include "queries/tformsfmxcx.h"
#include "access/tuserfm.h"
#include "access/tyhsqglfm.h"
#include "finance/tformcwgl.h"
#include "maintenance/tformdysz.h"
#include "maintenance/tformqtcs.h"
#include "maintenance/tformxtbf.h"
#include "maintenance/tformxtcsh.h"

#include <QHash>
#include <QWidget>

#include <functional>

namespace {
using Factory = std::function<QWidget *(QWidget *)>;

// W needs a constructor taking the parent widget.
template <class W>
Factory make()
{
    return [](QWidget *parent) -> QWidget * { return new W(parent); };
}

// One line per function window: the menu entry (or navigation key) and its class.
const QHash<QString, Factory> &factories()
{
    // A function-local static is initialised on the first call only. A name missing here, such as
    // the alarm entry s_bjxx, gets no window from this table.
    static const QHash<QString, Factory> table = {
        {"s_czxzgl", make<TFormftgl>()},
        {"s_fjxxgl", make<TFormfjxx>()},
        {"s_fjyd", make<TFormfjyd>()},
        {"N4", make<TFormzxbz>()},
        {"s_fkxxdj", make<TFormfkcx>()},
        {"s_sfmcsz", make<TFormsfmcsz>()},
        {"s_sfhzcx", make<TFormsfhzcx>()},
        {"s_sfmxcx", make<TFormsfmxcx>()},
        {"s_sdcx", make<TFormsdcx>()},
        {"s_fjczqkcx", make<TFormczqkcx>()},
        {"s_fjczlscx", make<TFormczlscx>()},
        {"spSkinButton8", make<TFormqfcx>()},
        {"s_czygl", make<Tuserfm>()},
        {"s_sqgl", make<Tyhsqglfm>()},
        {"spSkinButton4", make<TFormcwgl>()},
        {"s_sjbf", make<TFormxtbf>()},
        {"s_xtcsh", make<TFormxtcsh>()},
        {"s_qtcssz", make<TFormqtcs>()},
        {"s_dyxxsz", make<TFormdysz>()},
    };
    return table;
}
} // namespace

QWidget *createFunctionWindow(const QString &entryName, QWidget *parent)
{
    const auto it = factories().find(entryName);
    // Every call builds a new window. With a non-null parent, Qt's parent-child ownership deletes
    // it with that parent.
    return it == factories().end() ? nullptr : (*it)(parent);
}

bool hasFunctionWindow(const QString &entryName)
{
    return factories().contains(entryName);
}
