#include "navigation.h"

#include <QPushButton>

namespace brambix {

const std::vector<Route>& NavigationGraph() {
  using S = StepKind;
  static const std::vector<Route> graph{
      {"", kProgramStart, {{S::show, "Frmflash1"}}},
      {"Frmflash1", kActivate,
       {{S::playAsync, "start.wav"}, {S::pause, {}, 2}, {S::hide, "Frmflash1"}, {S::show, "frmflash2"}}},
      {"frmflash2", kActivate, {{S::pause, {}, 2}, {S::hide, "frmflash2"}, {S::show, "Frmmenu"}}},
      {"Frmmenu", "cmd1P", {{S::playSync, "level.wav"}, {S::hide, "Frmmenu"}, {S::show, "Frm1P"}}},
      {"Frmmenu", "cmd2P", {{S::playSync, "level.wav"}, {S::hide, "Frmmenu"}, {S::show, "Frm2P"}}},
      {"Frmmenu", "cmdhelp", {{S::show, "frmhelp"}, {S::hide, "Frmmenu"}}},
      {"Frmmenu", "cmdexit", {{S::show, "Frmleaving"}, {S::hide, "Frmmenu"}}},
      {"Frm1P", "cmdleave1P", {{S::hide, "Frm1P"}, {S::show, "Frmmenu"}}},
      {"Frm2P", "cmdleave2P", {{S::hide, "Frm2P"}, {S::show, "Frmmenu"}}},
      {"frmhelp", "cmdnexthelp", {{S::show, "frmhelp2"}, {S::hide, "frmhelp"}}},
      {"frmhelp", "cmdleavehelp", {{S::hide, "frmhelp"}, {S::show, "Frmmenu"}}},
      {"frmhelp2", "cmdbackto", {{S::hide, "frmhelp2"}, {S::show, "frmhelp"}}},
      {"frmhelp2", "cmdtomenu", {{S::hide, "frmhelp2"}, {S::show, "Frmmenu"}}},
      {"Frmleaving", "cmdyes", {{S::hide, "Frmleaving"}, {S::show, "frmleaving2"}}},
      {"Frmleaving", "cmdno", {{S::hide, "Frmleaving"}, {S::show, "Frmmenu"}}},
      {"frmleaving2", kActivate, {{S::pause, {}, 2}, {S::show, "frmcredits"}, {S::hide, "frmleaving2"}}},
      {"frmcredits", "cmdend", {{S::endProgram, {}}}},
  };
  return graph;
}

Navigator::Navigator(WindowManager& windows, Services& services) : windows_(windows), services_(services) {}

void Navigator::Start() {
  for (const Route& route : NavigationGraph()) {
    if (route.trigger == kProgramStart) Run(route.steps);
  }
}

void Navigator::Wire(std::string_view name, GameWindow& window) {
  for (const Route& route : NavigationGraph()) {
    if (route.window != name) continue;
    const std::vector<Step>* steps = &route.steps;
    if (route.trigger == kActivate) {
      QObject::connect(&window, &GameWindow::activated, &window, [this, steps] { Run(*steps); });
    } else if (QPushButton* button = window.Button(route.trigger)) {
      QObject::connect(button, &QPushButton::clicked, &window, [this, steps] { Run(*steps); });
    }
  }
}

void Navigator::Run(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    // Once the program is ending nothing more is shown or played.
    if (services_.lifetime.Ending()) return;
    switch (step.kind) {
      case StepKind::playAsync: services_.sound.Play(step.target, SoundMode::async); break;
      case StepKind::playSync: services_.sound.Play(step.target, SoundMode::sync); break;
      case StepKind::pause:
        if (!services_.pause.Wait(step.seconds)) return;
        break;
      case StepKind::show: windows_.Show(step.target); break;
      case StepKind::hide: windows_.Hide(step.target); break;
      case StepKind::endProgram: services_.lifetime.EndProgram(0); break;
    }
  }
}

}  // namespace brambix
