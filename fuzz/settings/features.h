// Features that several records must agree on. Single changes would rarely meet, so each of these sets the
// fields of one feature together.
#pragma once

#include "surroundings.h"

namespace pcl5c::fuzz {

// Picks one feature from the input and writes the fields that it needs in the model, private, job
// and device records, some fixed and some drawn. The records are the lent copies in the host, so
// the module sees the changes on its next look. Where a feature also depends on stored values,
// such as passwords or mailboxes, it has Surroundings store them. Nothing is undone afterwards: a
// later feature or single change builds on what is there.
class Features {
public:
    // Only references are kept, so the input, the host and the surroundings must outlive this
    // object.
    Features(Input& in, LendingHost& host, Surroundings& around)
        : m_in(in), m_around(around), m_settings(host.lending) {}

    void AskForOne() {
        // The place in this list is part of the input format: a byte of 27 gives 27 % 12 = 3,
        // Accounting. Adding or moving an entry changes what kept inputs mean.
        const auto feature = m_in.OneOf(
            {&Features::Storage, &Features::Separation, &Features::Login, &Features::Accounting,
             &Features::PrintManagement, &Features::Messages, &Features::JobName, &Features::Finishing,
             &Features::Color, &Features::Paper, &Features::Duplex, &Features::ModelNumber});
        (this->*feature)();
    }

private:
    void Storage() {
        m_model.dwModelCaps4.finisherForms = m_job.dwJobOpt0.holdsJobs = m_priv.dwStorage.on = 1;
        m_priv.dwStorage.mode = m_in.Below(11);
        m_priv.dwStorage.isPrivate = m_in.Flag();
        // Both switches get the same draw, so storage and private print never disagree here.
        m_priv.wJobStorageCodeFlags.perUserFirst = m_priv.wPrivatePrintCodeFlags.perUserFirst = m_in.Flag();
        m_priv.wUserBoxMode = m_in.Flag();
        m_model.dwModelCaps4.customBoxNames = m_in.Flag();
        m_model.dwModelCaps6.longAccessCodes = m_in.Flag();
        // One or the other: the secrets, or the mailbox list with its mask.
        m_in.Flag() ? m_around.StoreSecrets() : Mailboxes();
    }

    void Separation() {
        // Storage is switched off because an earlier step may have left it on.
        m_model.dwModelCaps4.finisherForms = m_priv.dwStorage.on = 0;
        m_job.dwJobOpt0.holdsJobs = m_priv.dwJobSeparation.on = 1;
        // Gives mode 5, 6 or 7.
        m_priv.dwJobSeparation.mode = 5 + m_in.Below(3);
        if (m_in.Flag()) Mailboxes();
    }

    void Mailboxes() {
        // One byte, so just the low eight bits of the first mask can be set; its higher bits are
        // cleared.
        m_priv.dwMailboxMask[0] = m_in.Take<uint8_t>();
        m_around.StoreMailboxes();
    }

    void Login() {
        m_job.bUserLogin = 1;
        m_model.wLoginFieldSet = m_in.Flag();
        m_model.wLoginIdFieldC = m_in.Flag();
        // The program's name is set along with the login fields, since a change to either alone
        // would seldom meet the other.
        platform::System().processPath =
            m_in.OneOf<const char16_t*>({u"iexplore.exe", kPrintThunkProgram, kIsolationHostProgram});
        m_around.StoreSecrets();
    }

    void Accounting() {
        m_model.dwModelCaps0.accounting = m_job.dwJobOpt1.accounting = 1;
        m_model.dwModelCaps2.quotedAccountCode = m_in.Flag();
        FillField(m_job.szAccountId, TakeWideText(m_in));
    }

    void PrintManagement() {
        m_job.bPmClient = m_job.bPmLogin = m_job.bPmSiteServer = 1;
        // The text is drawn before the place, as FillOneOf draws the place in its body. The other
        // two fields keep what they had.
        FillOneOf(m_in, TakeWideText(m_in), m_job.wszPmValueA, m_job.wszPmValueB, m_priv.wszPmUserId);
    }

    void Messages() {
        m_priv.dwStatusSend.on = m_job.dwJobOpt1.readyMessage = m_job.dwJobOpt1.applicationComment = 1;
        m_model.dwModelCaps6.finishNotice = m_job.bFinishNotice = 1;
        m_job.bNoticeAddressFromUser = m_in.Flag();
        m_job.wRdyMsgKind = m_in.Below(3);
        m_priv.dwJobFlags.environmentReport = m_in.Flag();
        SetField(m_priv.szStatusAddr, "192000002010");
    }

    void JobName() {
        m_model.dwModelCaps4.unicodeNames = m_in.Flag();
        m_model.dwModelCaps4.logonUserName = m_in.Flag();
        m_model.dwModelCaps4.systemUserName = m_in.Flag();
        m_priv.dwCustomJobName.on = m_in.Flag();
        m_job.wJobStampText.on = m_in.Flag();
        m_priv.wProfileCode = m_in.OneOf<uint16_t>({0, 7});
    }

    void Finishing() {
        m_model.dwModelCaps4.finisherForms = m_in.Flag();
        m_settings.hasFinishingPositions = m_in.Flag();
        (*m_settings.lentOutput).wOutputCode = m_in.Below(64);
        // Both finishers are made available, so the draws below decide just whether each is on and
        // where it works.
        m_priv.wStaple.available = m_priv.wPunch.available = m_job.wPunchKind = 1;
        m_priv.wStaple.on = m_in.Flag();
        m_priv.wStaple.position = m_in.Below(16);
        m_priv.wPunch.on = m_in.Flag();
        m_priv.wPunch.position = m_in.Below(8);
    }

    void Color() {
        m_model.dwModelCaps0.color = m_priv.dwColorAdjustOn = 1;
        m_model.dwModelCaps1.colorClass = m_in.Below(6);
        m_model.dwModelCaps7.perObjectAdjustment = m_in.Flag();
        // One draw for the model's ability and for the setting, so they are on together or off
        // together.
        m_model.dwModelCaps6.dualExtraction = m_priv.wDualExtractMode = m_in.Flag();
        m_priv.dwRgbProfileOn.on = m_in.Flag();
        m_priv.dwColorAdjustKind.kind = m_in.Below(4);
        m_priv.wColorMode.mode = m_in.Below(8);
    }

    void Paper() {
        m_model.dwModelCaps2.customSizeCommand = m_model.dwModelCaps1.takesA3 = 1;
        m_model.dwModelCaps5.feedEdge = m_priv.wFeedEdge.on = m_in.Flag();
        m_devmode.dmOrientation = m_in.OneOf<int16_t>({kPortrait, kLandscape});
        m_devmode.dmPaperSize = static_cast<int16_t>(m_in.OneOf({0, 0, 256}));
        // Added to a base that is 0 in two of three cases and 256 otherwise, so the sizes are 0 to
        // 95 or 256 to 351; base 256 with a draw of 41 gives 297.
        m_devmode.dmPaperSize += static_cast<int16_t>(m_in.Below(96));
    }

    void Duplex() {
        m_priv.wDuplex.on = m_in.Flag();
        m_priv.wDuplex.manual = m_priv.wDuplex.instructionPage = m_in.Flag();
        m_model.dwModelCaps0.booklet = m_in.Flag();
        m_priv.dwJobFlags.rotate180 = m_in.Flag();
        ChangeOneOf(m_in, m_priv.wBooklet, m_priv.wBinding);
    }

    void ModelNumber() {
        m_model.dwModelCaps2.numberInModelId = 1;
        m_model.dwModelCaps1.series = m_in.Below(5);
        m_model.wModelId = m_in.Below(100);
        // Half the draws force class 7, which would otherwise come up once in 24.
        m_model.dwModelCaps3.modelClass = m_in.Flag() ? 7 : m_in.Below(24);  // class 7 numbers its jobs
    }

    Input& m_in;
    Surroundings& m_around;
    LendingSettings& m_settings;
    // These four are initialized through m_settings and so must stay declared after it. They reach
    // the records even while those are withheld.
    DEVMODEW& m_devmode = *m_settings.lentDevmode;
    DmPrivate& m_priv = *m_settings.lentPrivate;
    MdBase& m_model = *m_settings.lentModel;
    JobOption& m_job = *m_settings.lentJob;
};

}  // namespace pcl5c::fuzz
