#pragma once

#include "game/framework/views/UIViewSingleton.h"

namespace kova {

class Label;
class Slider;
class Toggle;

/// Volumes, cloud sync and language. Every change is stored at once.
class SettingsPanelController : public UIViewController {
public:
    static void Describe(TypeBuilder<SettingsPanelController>& type);

    Ref<Slider> sliderVolumeMusic;
    Ref<Slider> sliderVolumeSound;
    Ref<Toggle> toggleCloudSync;
    Ref<Label> textLanguage;

    void OnVolumeSliderValueChanged(Slider& sender);
    void OnToggleCloudSyncValueChanged();

    void ChangePreviousLanguage() { StepLanguage(-1); }
    void ChangeNextLanguage() { StepLanguage(1); }
    void ChangeLanguage(int languageIndex);

protected:
    void ActivateView() override;

private:
    void StepLanguage(int step);
    void ShowLanguage(int languageIndex);

    int selectedLanguageIndex_ = -1;
};

/// How the stick behaves. The pad follows each change at once.
class ControlSettingsPanelController : public UIViewSingleton<ControlSettingsPanelController> {
public:
    static void Describe(TypeBuilder<ControlSettingsPanelController>& type);

    Ref<Toggle> toggleDynamicControl;
    Ref<Toggle> toggleStaticControl;
    Ref<Slider> sliderSensitivity;

    void UpdateContent();
    void OnSliderSensitivityValueChanged(Slider& sender);
    /// In a group the toggle that comes on reports last, so the stored mode ends up as that one's.
    void OnToggleValueChanged(Toggle& sender);
    void ResetSettings();

protected:
    void ActivateView() override;
};

}  // namespace kova
