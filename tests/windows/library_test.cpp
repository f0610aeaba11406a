// What only the real system can show: loading, the module's own path, and the debug switch.
#include <gtest/gtest.h>

#include "diag/debug.h"
#include "platform/identity.h"
#include "platform/library.h"
#include "support/installer.h"
#include "windows/dll.h"

namespace pcl5c::test {
namespace {

TEST(Library, ASystemLibraryIsNeverTakenFromTheApplicationsFolder) {
    ASSERT_TRUE(CopyFileA("ZV5C60_x86.dll", "planted.dll", FALSE));
    EXPECT_TRUE(platform::Library::Load("planted.dll").Find<void()>("GetClass"));
    EXPECT_FALSE(platform::Library::LoadSystem("planted.dll"));
    EXPECT_TRUE(DeleteFileA("planted.dll")) << "the library was not freed";
}

TEST(Library, InstallsReportsAndRemovesItselfUnderItsOwnPath) {
    auto* run = DllExport<uint32_t(uint32_t, CHostInstall*, void*, ...)>("RunQNModuleCmd");
    for (const bool ansi : {false, true}) {
        Installer installer;
        installer.ansi = ansi;
        ModuleInstallInfo info = {};
        EXPECT_EQ(DllExport<uint32_t(CHostInstall*, void*)>("InstallModule")(&installer, nullptr), 0U);
        EXPECT_EQ(run(604, &installer, nullptr, &info), 0U);
        EXPECT_EQ(info.dwStatus, 901U);
        EXPECT_TRUE(FieldText(info.wszModulePath).ends_with(u"\\ZV5C60_x86.dll"));
        EXPECT_EQ(run(602, &installer, nullptr), 0U);
    }
}

TEST(Library, TheDebugSwitchIsReadFromTheRealRegistry) {
    const DWORD on = 1;
    const char* key = "SOFTWARE\\Talvora\\Quennet";
    ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, key, "Debug", REG_DWORD, &on, sizeof on), ERROR_SUCCESS);
    ForgetDebugSwitch();
    EXPECT_TRUE(IsDebugEnabled());
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, key, "Debug");
    ForgetDebugSwitch();
    EXPECT_FALSE(IsDebugEnabled());
}

TEST(Library, TheUserHasAQualifiedName) {
    const platform::QualifiedName name = platform::QualifiedUserName(platform::NameFormat::kSamCompatible);
    EXPECT_TRUE(name.text.ends_with('\\' + platform::UserNameAnsi().value())) << name.text;
}

}  // namespace
}  // namespace pcl5c::test
