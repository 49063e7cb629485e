/*
 * Builds sheets from templates, fills in their texts and reports one yes or no for each. A timer
 * or the end of a film can give that answer as well as the player, and all of them meet in Finish.
 */
#include "providers/standin/StandInSheet.h"

#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/video/VideoPlayer.h"

namespace kova {

KOVA_TYPE(StandInSheet, Component) {
    KOVA_FIELDS(labels, lifetime);
    KOVA_METHODS(Accept, Decline);
}

Ref<StandInSheet> StandInSheet::Show(std::string_view name, const std::vector<std::string>& texts) {
    const Ref<StandInSheet> sheet = Instantiate(LoadTemplate<StandInSheet>(fmt::format("StandIns/{}", name)));
    sheet->object().KeepAcrossScenes();
    // labels needs an entry for each text, or at() throws; surplus labels keep the template's
    // text.
    for (std::size_t i = 0; i < texts.size(); ++i) sheet->labels.at(i)->SetText(texts[i]);
    return sheet;
}

void StandInSheet::OnFirstFrame() {
    if (lifetime > 0) Start(Expire());
}

Routine StandInSheet::Expire() {
    co_await RealSeconds(lifetime);
    Decline();
}

void StandInSheet::Finish(bool isAccepted) {
    // A sheet answers once: a timer that runs out after the player's answer stops here.
    if (object().isDoomed()) return;
    object().Destroy();
    AnsweredEvent(isAccepted);
}

KOVA_TYPE(HouseAdSheet, StandInSheet) { KOVA_FIELDS(player, screen, progress); }

void HouseAdSheet::OnFirstFrame() {
    // Without the base call, lifetime would have no effect on this sheet.
    StandInSheet::OnFirstFrame();
    player->EndedEvent.Subscribe(this, &StandInSheet::Accept);
    player->Play();
}

void HouseAdSheet::Tick() {
    screen->texture = player->texture();
    if (player->length() > 0) progress->SetValue(player->time() / player->length());
}

}  // namespace kova
