/*
 * Runs the buttons of the relive offer: video and comment each send request 1 to the host service
 * found on the main camera, and back ends the run and clears record slot 3. Start shows an offer
 * only while its host switch is 1.
 */
#include "games/stick-bridge/RelivePanel.h"

#include "games/stick-bridge/DelegateManager.h"
#include "games/stick-bridge/UIManager1.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace stick_bridge {

using namespace platform;

void RelivePanel::Start() {
    if (GameObject* cam = GameObject::Find("Main Camera")) service = cam->GetComponent<shell::Service>();
    if (Video) Video->SetActive(shell::GlobalValue::VideoAppear() == 1);
    if (Cm) Cm->SetActive(shell::GlobalValue::CommentAppear() == 1);
}

void RelivePanel::DeclareMethods(Methods& m) {
    m.Add("OnClickVideo", &RelivePanel::OnClickVideo);
    m.Add("OnClickCm", &RelivePanel::OnClickCm);
    m.Add("OnBack", &RelivePanel::OnBack);
}

void RelivePanel::OnClickVideo() {
    if (service) service->CallVideo(1);
}

void RelivePanel::OnClickCm() {
    if (service) service->CallComment(1);
}

void RelivePanel::OnBack() {
    DelegateManager::RaiseOnGameOver();
    // ShowGameOver also hides the relive panel, so nothing here does.
    if (UIManager1* ui = UIManager1::instance.get()) ui->ShowGameOver();
    shell::GlobalValue::ReloadRecord();
    shell::GlobalValue::SetRecordSlot(3, 0);
}

}  // namespace stick_bridge
