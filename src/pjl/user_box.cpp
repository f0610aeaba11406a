// The user box: a numbered document box on the printer that takes the job in place of printing it.
#include "diag/debug.h"
#include "jobsetup/direct_output.h"
#include "jobsetup/user_values.h"
#include "pjl/credentials.h"
#include "pjl/storage.h"

namespace pcl5c {
namespace {

constexpr uint16_t kSpecificBox = 1;  // DmPrivate::wUserBoxMode; otherwise the user is asked at print time
constexpr uint8_t kVariantKeepingAnswers = 3;
constexpr size_t kPasswordLength = 19;

struct Box {
    uint16_t number = 0;
    std::string password;
};

struct BoxValues {
    const char* number;
    const char* password;
    const char* debugName;
};
constexpr BoxValues kAskedBox = {"QnBoxNumber", "QnBoxPassword", "PROMPT"};
constexpr BoxValues kCustomBox = {"CustomBoxNum", "CustomBoxPass", "SPECIFIC"};
constexpr BoxValues kNamedBox = {"CustomBoxNumber", "CustomBoxPassword", "SPECIFIC"};
constexpr BoxValues kSpreadsheetBox = {"ExcelCustomBoxNumber", "ExcelCustomBoxPassword", "SPECIFIC"};

// Replaces each part of `box` for which `read` finds a value.
template <class Read>
Box StoredBox(const CPDLInit& setup, const BoxValues& values, Box box, Read read) {
    const auto take = [&](const char* name, const char* sizeName) {
        std::vector<uint8_t> bytes = read(name);
        DebugPrintf("PDLInit::SendPJL_SETUSERBOX%s - %s = %d\n", values.debugName, sizeName,
                    static_cast<int>(bytes.size()));
        setup.ForgetStoredPrinterName();
        return bytes;
    };
    if (auto number = take(values.number, "dwBoxNumberData"); !number.empty()) {
        number.resize(sizeof box.number);
        box.number = static_cast<uint16_t>(number[0] | number[1] << 8);
    }
    if (const auto password = take(values.password, "dwBoxPasswordData"); !password.empty())
        box.password = PlainText(password, kPasswordLength);
    return box;
}

bool IsSpreadsheet(std::u16string_view documentName) {
    return ContainsIgnoringCase(documentName, u".xls") || ContainsIgnoringCase(documentName, u".csv");
}

Box SpecificBox(const CPDLInit& setup, CHostPrint& host, const JobRecords& records) {
    CHostSettings& settings = records.settings;
    Box given = {records.priv.wUserBoxNumber, std::string(FieldText(records.priv.szUserBoxPassword))};
    if (IsSpreadsheet(DocumentNameOf(host))) {
        const NamedValueGetter getter = settings.UsesNamedValueStore() && !settings.AllowsUserValues()
                                            ? &CHostSettings::GetNamedValue
                                            : &CHostSettings::GetNamedValueAlt;
        return StoredBox(setup, settings.UsesSpreadsheetBoxValues() ? kSpreadsheetBox : kNamedBox, given,
                         [&](const char* name) { return ReadNamedValue(settings, name, getter); });
    }
    if (given.number != 0 && !RunsInProgram(u"explorer.exe")) return given;
    return StoredBox(setup, kCustomBox, {},
                     [&](const char* name) { return setup.GetJobAccountID(name, host); });
}

Box AskedBox(const CPDLInit& setup, CHostPrint& host, const JobRecords& records) {
    return StoredBox(setup, kAskedBox, {}, [&](const char* name) {
        std::vector<uint8_t> answer = setup.GetJobAccountID(name, host);
        if (records.job.bVariantCode != kVariantKeepingAnswers) records.settings.DeleteNamedValue(name);
        return answer;
    });
}

}  // namespace

void CPDLInit::SendPJL_SETUSERBOX(CHostPrint& host) const {
    const auto records = RecordsOf(host);
    if (!records || !records->job.dwJobOpt0.holdsJobs) return;
    if (!records->priv.dwStorage.on || records->priv.dwStorage.mode != storage::kUserBox) return;

    if (IsDebugEnabled()) DebugPrintf("Document name: %s", CopyString(DocumentNameOf(host)).c_str());
    const Box box = records->priv.wUserBoxMode == kSpecificBox ? SpecificBox(*this, host, *records)
                                                               : AskedBox(*this, host, *records);
    DebugPrintf("PDLInit::SendPJL_SETUSERBOX - wBoxNumber = %d\n", box.number);
    WritePjl(host, "@PJL SET HOLD=QUSERBOX\r\n", Format("@PJL SET QUSERBOXID=\"%04d\"\r\n", box.number),
             QuotedCodeLine("QUSERBOXPASSWORD", TransformedCode(records->settings, box.password)));
}

}  // namespace pcl5c
