/*
 * Reads the product name, version numbers, maker and description from the appinfo constants and
 * turns the texts into QString from UTF-8. Apply copies the title, version text, maker and desktop
 * file name onto the application's static properties.
 */
#include "AppInfo.h"

#include "resources/KestrovVersion.h"

#include <QGuiApplication>

namespace kestrov {

QString AppInfo::Title() {
    return QString::fromUtf8(appinfo::ProductName);
}

int AppInfo::Major() {
    return appinfo::VersionMajor;
}

int AppInfo::Minor() {
    return appinfo::VersionMinor;
}

int AppInfo::Revision() {
    return appinfo::VersionRevision;
}

QString AppInfo::Company() {
    return QString::fromUtf8(appinfo::CompanyName);
}

QString AppInfo::Description() {
    return QString::fromUtf8(appinfo::Description);
}

void AppInfo::Apply() {
    // Title() and Company() are reused here, so the application name and organisation match what
    // those getters return.
    QGuiApplication::setApplicationName(Title());
    QGuiApplication::setApplicationVersion(QString::fromUtf8(appinfo::VersionText));
    QGuiApplication::setOrganizationName(Company());
    QGuiApplication::setDesktopFileName(QString::fromUtf8(appinfo::DesktopFileName));
}

} // namespace kestrov
