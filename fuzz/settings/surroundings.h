// Fuzzed changes to everything around the records: the host's lists, names and stored values, the registry,
// the system and the companion libraries.
#pragma once

#include "host/mailboxes.h"
#include "host/print_management.h"
#include "jobsetup/job_terms.h"
#include "jobsetup/user_values.h"
#include "record_changes.h"
#include "support/enciphered.h"
#include "support/page_content.h"
#include "support/recording_extension.h"

namespace pcl5c::fuzz {

// What the companion libraries answer. Their entry points take no context, so there is one for the process.
struct Companions final : CPrintMgmtClient {
    // Nothing is freed, since the client is the one object of the process. The count returns to
    // zero once each client handed out has been released.
    void* Release(uint32_t) override {
        --liveClients;
        return this;
    }
    uint32_t GetValue(uint32_t, char16_t* buffer, uint32_t* size) override {
        // Copies at most *size units and adds no terminator. The id plays no part, and *size is
        // left as it was.
        password.copy(buffer, *size);
        return 0;
    }
    uint32_t SetValue(uint32_t, const char16_t*) override { return 0; }

    int liveClients = 0;
    std::u16string password;
    std::string address;
};
// Being inline, it is one object for all source files that include this header.
inline Companions g_companions;

inline CPrintMgmtClient* CreateClient(const char16_t*) {
    // Every call returns the same object, whatever the name, so just this count tells how many
    // clients are in use.
    ++g_companions.liveClients;
    return &g_companions;
}

inline int32_t GetIpv6Address(char* buffer) {
    // copy returns the number of bytes written, which is where the terminator goes: after
    // "fe80::1" it is put at index 7. An empty address leaves an empty text and reports 0.
    buffer[g_companions.address.copy(buffer, kHostTextSize)] = '\0';
    return g_companions.address.empty() ? 0 : 1;
}

class Surroundings {
public:
    // Every password and access code starts with the four digits of `secret`.
    Surroundings(Input& in, LendingHost& host, std::u16string_view secret)
        : m_in(in), m_host(host), m_settings(host.lending), m_secret(secret) {
        // Clears what the previous input left behind, the count of clients included.
        g_companions = {};
        g_companions.password = m_secret;
        const std::string directory = Narrow(m_settings.driverDirectory);
        // Registered in the system model under the full path, so FreshSystem has to run before
        // this constructor, not after it. If ChangeName later sets another driver directory, the
        // libraries stay under the old path.
        m_system.libraries[directory + "ZVPC60_x86.dll"].Export("GetClass", CreateClient);
        m_system.libraries[directory + "ZVPLSWIP.DLL"].Export("GetIPv6AddrStr", GetIpv6Address);
    }

    void ChangeList() {
        const auto change = [&](auto& list, auto... fields) {
            // From 0 to 39 items; those added are default ones.
            list.resize(m_in.Below(40));
            // Asks for a block without spare room, so that a read past the last item leaves the
            // block instead of landing in unused capacity.
            list.shrink_to_fit();
            if (list.empty()) return;
            // The first item is preferred, with half the draws plus its share of the others. Each
            // of the listed fields of that item then gets a change of its own.
            auto& item = list[m_in.Flag() ? 0 : m_in.Below(list.size())];
            (ChangeWord(m_in, MemoryOf(item.*fields)), ...);
        };
        // The papers take the two remaining values, so they come up half the time.
        switch (m_in.Below(4)) {
            case 0: return change(m_settings.sources, &SourceItem::wSourceCode);
            case 1: return change(m_settings.outputBins, &OutputBinItem::wBinCode);
            default:
                return change(m_settings.papers, &PaperItem::wPaperCode, &PaperItem::wPaperWidth,
                              &PaperItem::wPaperHeight, &PaperItem::bPaperFlags, &PaperItem::bStaplable,
                              &PaperItem::wPaperClass);
        }
    }

    void ChangeHostSwitch() {
        LendingSettings& s = m_settings;
        bool* answer =
            m_in.OneOf({&s.hasMediaList, &s.namedValuesReadOnly, &s.allowsUserValues, &s.allowsUserValuesAlt,
                        &s.hasPaperFeature, &s.usesNamedValueStore, &s.hasFinishingPositions,
                        &s.usesSpreadsheetBoxValues, &s.hasModuleHelper});
        *answer = !*answer;
    }

    void ChangeHostAnswer() {
        // The source that the device settings name now is the key in cases 2 and 3, so the changed
        // answer belongs to a source in use. If a later step changes the source, the answer stays
        // with the old one.
        const int16_t source = (*m_settings.lentDevmode).dmDefaultSource;
        switch (m_in.Below(9)) {
            case 0: m_settings.platformKind = m_in.OneOf({kAnsiPlatform, 2, 0}); break;
            case 1: m_settings.scrivelOverride = m_in.Flag(); break;
            case 2: return ChangeOneOf(m_in, m_settings.remappedSources[source]);
            case 3: return ChangeOneOf(m_in, m_settings.mappedValues[{m_in.Below(5), source}]);
            case 4:
                // Likewise stored under the selector that the page uses now.
                return ChangeOneOf(m_in,
                                   m_settings.orientations[m_host.page.dwPageFlags.orientationSelector]);
            // emplace drops the job time set before, so nothing of it remains beside the new
            // submission time.
            case 5: m_host.jobTime.emplace().stSubmitted = TakeTime(); break;
            case 6: return ChangePage();
            case 7: return AddExtensions();
            default:
                // The text is drawn here, once, and kept in the function. Calls from the module
                // then take nothing from the input, and each call puts the same text in front:
                // with "ab", the code "1" becomes "ab1".
                m_settings.transformCode = [start = TakeText(m_in)](const std::string& code) {
                    return start + code;
                };
        }
    }

    void ChangeName() {
        LendingSettings& s = m_settings;
        // Drawn before the choice, so the bytes that make up the text don't depend on where it
        // goes.
        const std::u16string text = TakeWideText(m_in);
        switch (m_in.Below(16)) {
            case 0: s.printerName = text; break;
            case 1: s.printerNameAlt = text; break;
            case 2: s.driverDirectory = text; break;
            case 3: s.userTexts["QnWudSiteServerHost"] = text; break;
            case 4: s.strings[2200 + m_in.Below(10)] = text; break;  // of the instruction page
            case 5:
            // Stored under the name id that the form has at this moment; a later change of the id
            // leaves the text behind.
            case 6: s.strings[(*s.lentForm).wNameId] = text; break;
            case 7:
            case 8: m_system.processPath = text; break;
            // An empty text means that there is no user name at all, not a name of no length.
            case 9: m_system.userName = text.empty() ? std::nullopt : std::optional(text); break;
            case 10:
                // A braced list is evaluated from left to right, so these draws have a fixed
                // order. The number in the middle is 0 in two of three cases.
                m_system.qualifiedNames[platform::NameFormat::kDnsDomain] = {
                    Narrow(text), m_in.OneOf({0U, 0U, 5U}), m_in.Flag()};
                break;
            case 11:
                // Both places get the same name, so it is found whichever of them is read.
                m_host.machineRegistry[{R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Winlogon)",
                                        "DefaultUserName"}] = Narrow(text);
                m_host.machineRegistry[{R"(Network\Logon)", "username"}] = Narrow(text);
                break;
            case 12: m_system.currentUser.SetString(Widen(kUserKey), Widen(kPrinterNameValue), text); break;
            // Takes the values 13 to 15, so the document name is chosen more often than any other
            // name.
            default: m_host.documentName = text;
        }
    }

    void ChangeSystem() {
        switch (m_in.Below(8)) {
            case 0: m_system.version = {m_in.Below(12), m_in.Below(4), m_in.Flag()}; break;
            case 1: m_system.isServiceProcess = m_in.Flag(); break;
            case 2: m_system.localTime = TakeTime(); break;
            case 3: return ChangeNetwork();
            case 4: {
                std::string& value =
                    m_host.machineRegistry[{kSharedFilesKey, m_in.OneOf({"IsScrivel", "IsUnicodeModel"})}];
                // The registry model holds plain bytes, so the number 0 or 1 is stored as the
                // bytes of a uint32_t.
                value = devhost::BytesOf(m_in.Below(2));
                break;
            }
            default:
                // Half the draws end here. In 932, 936, 949 and 950 a character may take two
                // bytes, and the second can look like ASCII: 0x95 0x5C, one of the pieces in
                // hostile_text.h, is a single character in 932 although it ends in the byte of a
                // backslash.
                m_system.ansiCodePage = m_in.OneOf({1252, 932, 936, 949, 950, 874, 1251, 1255, 1258, 65001});
        }
    }

    void StoreValue() {
        const char* name =
            m_in.OneOf({"QnBoxNumber", "CustomBoxNum", "CustomBoxNumber", "ExcelCustomBoxNumber",
                        "QnJobAccountClient", "QnJobEmailClient", "QnORJEUserID", "QnUserLoginIDClient",
                        "QnUseJobAccountClient", "QnUseUserLoginClient", "QnUseVlxaClient", "ZuJobNumber"});
        // Store draws the places itself, after the name and the text.
        Store(name, TakeText(m_in));
    }

    void StoreMailboxes() {
        std::string records;
        for (uint32_t count = m_in.Below(4); count > 0; --count) {
            VmbRecord record = {};
            FillField(record.szBins, TakeWideText(m_in));
            records += devhost::BytesOf(record);
        }
        // The true number of records, from 0 to 3, until the next line may change it so that it
        // disagrees with the data.
        auto count = static_cast<uint32_t>(records.size() / sizeof(VmbRecord));
        if (m_in.Flag()) ChangeOneOf(m_in, count);
        // Splits the records at most 255 bytes before their end. The + 1 allows a split at the
        // very start and avoids a division by zero when there are no records. With 100 bytes and a
        // draw of 30, the first part gets 70.
        const size_t split = records.size() - m_in.Take<uint8_t>() % (records.size() + 1);
        m_settings.namedValues["ZuVMBCount"] = devhost::BytesOf(count);
        m_settings.namedValues["ZuVMBData"] = records.substr(0, split);
        // The second part is cut to a drawn length of at most 255, so the records may end early. A
        // split at the very end is allowed and gives an empty part.
        m_settings.namedValues["ZuVMBData2"] = records.substr(split, m_in.Take<uint8_t>());
    }

    // Sets every secret at once: the job's settings decide which of them are read.
    void StoreSecrets() {
        // The digits come first, so they survive when a field cuts the text, as long as it holds
        // four units.
        const std::u16string wide = m_secret + TakeWideText(m_in);
        const std::string plain = Narrow(wide);
        DmPrivate& priv = *m_settings.lentPrivate;
        FillField(priv.szUserBoxPassword, wide);
        FillField((*m_settings.lentJob).szLoginPasswordA, wide);
        FillField((*m_settings.lentJob).szLoginPasswordB, wide);
        g_companions.password = wide;
        if (m_in.Flag()) {
            const char16_t* setting = m_in.OneOf({u"DefaultAccessCode", u"CipherKey"});
            m_system.localMachine.SetString(Widen(platform::kDriverKey), setting, wide);
        }
        // The field's size is passed as the length because the copy below checks no bound of its
        // own.
        const std::string enciphered = test::Enciphered(plain, sizeof priv.abPmPassword);
        std::ranges::copy(enciphered, priv.abPmPassword);

        for (const char* name :
             {"QnBoxPassword", "CustomBoxPass", "CustomBoxPassword", "ExcelCustomBoxPassword",
              "QnORJEPassword", "QnJobStorageAccessCode", "QnPrivatePrintAccessCode"})
            Store(name, plain);
        Store("JobJStorageId", enciphered);
        Store("JobPPId", enciphered);
        // In either form, so the reader also meets a value in the form that it doesn't expect.
        Store("QnUserLoginPassClient", m_in.Flag() ? plain : enciphered);
    }

private:
    // In any choice of the places where the module may look.
    void Store(const char* name, const std::string& bytes) {
        // The key path is built from the printer's name at the time of the call, so renaming the
        // printer later leaves the value under the old name.
        const auto storeForUser = [&](const std::u16string& printer) {
            m_system.currentUser.SetBytes(Widen(PrinterKeyPath(m_settings, Narrow(printer))), Widen(name),
                                          bytes);
        };
        // Each of the four bits stands for one place: 5 stores under the printer's own key and in
        // namedValues. With 0 nothing is stored, and values from earlier steps remain.
        const uint32_t places = m_in.Below(16);
        if (places & 1) storeForUser(m_settings.printerName);
        // Asks the settings for the second name instead of reading printerNameAlt, so the value
        // lies under the name that the module is given.
        if (places & 2) storeForUser(m_settings.GetPrinterNameAlt());
        if (places & 4) m_settings.namedValues[name] = bytes;
        if (places & 8) m_settings.namedValuesAlt[name] = bytes;
    }

    platform::SystemTime TakeTime() {
        // Needs a local time to start from, which FreshSystem provides. Just one part changes,
        // with no check of its range, so a month of 13 is possible.
        platform::SystemTime time = *m_system.localTime;
        ChangeOneOf(m_in, time.year, time.month, time.day, time.hour, time.minute, time.second,
                    time.milliseconds);
        return time;
    }

    void ChangePage() {
        // Each side is 0 to 39 pixels, so the page may be empty but stays cheap to draw.
        m_settings.pageSize = {static_cast<int32_t>(m_in.Below(40)), static_cast<int32_t>(m_in.Below(40))};
        m_host.surfaceDepth = m_in.OneOf<uint16_t>({1, 8, 24});
        // The host keeps a pointer into this object, which therefore has to live as long as the
        // host uses the page content.
        m_host.pageContent = &m_pageContent;
        ChangeOneOf(m_in, m_pageContent.active, m_pageContent.paperPair, m_pageContent.flagA,
                    m_pageContent.flagB);
    }

    void AddExtensions() {
        // The first place stays empty and the second holds the recording extension, which is also
        // a member here and must outlive its use.
        m_host.extensions = {{}, m_extension.Entry()};
        m_settings.featureSets["FeatureSet2"] = m_in.Flag() ? "ZuAcnt.dll" : TakeText(m_in);
    }

    void ChangeNetwork() {
        // Emptied first, so the table ends up with one address or none. The adapters have no such
        // reset and keep their earlier state unless the draw replaces them.
        m_system.addressTable.clear();
        // The companion library and the adapter below get the same text, so both sources of the
        // address agree after this step.
        g_companions.address = TakeText(m_in);
        if (m_in.Flag()) m_system.adapters = {{m_in.Flag(), g_companions.address}};
        if (m_in.Flag()) m_system.addressTable = {m_in.Take<platform::Ipv4Address>()};
    }

    Input& m_in;
    LendingHost& m_host;
    LendingSettings& m_settings;
    platform::SystemModel& m_system = platform::System();
    // A copy of its own, so the text given to the constructor need not outlive it.
    const std::u16string m_secret;
    test::PageContent m_pageContent;
    test::RecordingExtension m_extension = {ExtensionKind::kPageEvents, ExtensionKind::kPageEventsEx,
                                            ExtensionKind::kAccounting};
};

}  // namespace pcl5c::fuzz
