// The system's time zone, from the real registry.
#include <windows.h>

#include "tests/support/plugin_test.h"

namespace velto::test {
namespace {

// Puts a scratch key in the place of the machine's, for this process only.
class SystemZone : public PluginTest {
protected:
    SystemZone() {
        RegCreateKeyW(HKEY_CURRENT_USER, kScratchPath, &scratch_);
        // From here on, whatever this process reads below HKEY_LOCAL_MACHINE comes from the
        // scratch key, which holds only what a test writes.
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, scratch_);
    }
    ~SystemZone() override {
        // The real key comes back first, then the handle is closed, and only then is the tree
        // deleted.
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
        RegCloseKey(scratch_);
        RegDeleteTreeW(HKEY_CURRENT_USER, kScratchPath);
    }

    void Write(const std::wstring& path, const wchar_t* name, const std::wstring& text) {
        // The size is in bytes and includes the final null: "Heure de Tokyo" takes (14 + 1) * 2 =
        // 30. Missing subkeys of the path are created.
        RegSetKeyValueW(scratch_, path.c_str(), name, REG_SZ, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    }

    Text Answer() {
        Text zone;
        host.Call(Cmd::GetSystemTimeZone, &zone);
        return zone;
    }

private:
    static constexpr wchar_t kScratchPath[] = LR"(Software\VeltoTests)";
    HKEY scratch_ = nullptr;
};

TEST_F(SystemZone, ComesFromTheRegistry) {
    const std::wstring current = LR"(SYSTEM\CurrentControlSet\Control\TimeZoneInformation)";
    const std::wstring list = LR"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Time Zones\)";
    EXPECT_EQ(Answer(), u"");

    // The standard name is localized, so the zone has to be found by its Std text. This first
    // entry must be passed over.
    Write(list + L"Alaskan Standard Time", L"Std", L"Heure d'Alaska");
    Write(list + L"Tokyo", L"Std", L"Heure de Tokyo");
    Write(current, L"StandardName", L"Heure de Tokyo");
    EXPECT_EQ(Answer(), u"Asia/Tokyo");

    // The key name wins over StandardName, which still says Tokyo, and needs no entry in the list.
    Write(current, L"TimeZoneKeyName", L"W. Europe Standard Time");
    EXPECT_EQ(Answer(), u"Europe/Berlin");
}

}  // namespace
}  // namespace velto::test
