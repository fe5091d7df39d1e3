/*
 * Keeps the menus and the navigation buttons as function-local statics, built on first call and
 * returned by reference so every caller shares one copy. Menu entry names double as grant keys.
 * Each button names a target and a gate the caller checks before opening it.
 */
#include "app/mainmenus.h"

const QList<TopMenu> &functionMenus()
{
    static const QList<TopMenu> menus = {
        {"m_jcsjgl", "基础数据管理",
         {{"s_fjxxgl", "房屋信息管理"}, {"s_sfmcsz", "收费名称设置"}, {"s_fkxxdj", "房客信息登记"},
          {nullptr, nullptr}, {"s_qtcssz", "其它参数设置"}, {nullptr, nullptr}, {"s_dyxxsz", "打印信息设置"}}},
        {"m_fjydgl", "房屋预租管理", {{"s_fjyd", "房间预租管理"}}},
        {"m_fjsfgl", "房屋收费管理", {{"s_czxzgl", "出租续租退租收费管理"}}},
        {"m_cxgl", "查询管理",
         {{"s_sfhzcx", "收费汇总查询"}, {"s_sfmxcx", "收费明细查询"}, {"s_bjxx", "到期报警信息"},
          {nullptr, nullptr}, {"s_fjczqkcx", "房间出租情况查询"}, {"s_fjczlscx", "房间出租历史记录查询"},
          {nullptr, nullptr}, {"s_sdcx", "水电收费查询"}}},
        {"m_xtcshgl", "系统初始化管理", {{"s_xtcsh", "系统初始化"}}},
        {"m_xtwh", "系统维护", {{"s_czygl", "操作记帐员管理"}, {"s_sqgl", "操作授权管理"}, {"s_sjbf", "数据备份恢复"}}},
    };
    return menus;
}

const QList<NavigationButton> &navigationButtons()
{
    using Gate = NavigationButton::Gate;
    static const QList<NavigationButton> buttons = {
        {"spSkinButton13", "房间信息管理", Gate::Entry, "s_fjxxgl"},
        {"spSkinButton5", "房客信息登记", Gate::Entry, "s_fkxxdj"},
        {"spSkinButton6", "收费名称设置", Gate::Entry, "s_sfmcsz"},
        {"spSkinButton1", "出租续租管理", Gate::Entry, "s_czxzgl"},
        {"spSkinButton11", "到期报警信息", Gate::Entry, "s_bjxx"},
        {"spSkinButton2", "房间出租情况", Gate::Entry, "s_fjczqkcx"},
        {"spSkinButton3", "房间出租历史", Gate::Entry, "s_fjczlscx"},
        {"spSkinButton8", "欠费明细查询", Gate::None, "spSkinButton8"},
        {"spSkinButton12", "收费汇总查询", Gate::Entry, "s_sfhzcx"},
        {"spSkinButton14", "收费明细查询", Gate::Entry, "s_sfmxcx"},
        {"spSkinButton7", "水电费查询", Gate::Entry, "s_sdcx"},
        {"spSkinButton4", "财务收支管理", Gate::Superuser, "spSkinButton4"},
    };
    return buttons;
}
