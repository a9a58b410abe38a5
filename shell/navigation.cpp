#include "navigation.h"

#include <QPushButton>

#include "match_names.h"
#include "shell_names.h"

namespace brambix {

const std::vector<Route>& NavigationGraph() {
  using S = StepKind;
  namespace w = page;
  namespace c = control;
  static const std::vector<Route> graph{
      {{}, kProgramStart, {{S::show, w::Frmflash1}}},
      {w::Frmflash1, kActivate,
       {{S::playAsync, "start.wav"}, {S::pause, {}, 2}, {S::show, w::frmflash2}}},
      {w::frmflash2, kActivate, {{S::pause, {}, 2}, {S::show, w::Frmmenu}}},
      {w::Frmmenu, c::cmd1P, {{S::playSync, "level.wav"}, {S::show, w::Frm1P}}},
      {w::Frmmenu, c::cmd2P, {{S::playSync, "level.wav"}, {S::show, w::Frm2P}}},
      {w::Frmmenu, c::cmdhelp, {{S::show, w::frmhelp}}},
      {w::Frmmenu, c::cmdexit, {{S::show, w::Frmleaving}}},
      {w::Frm1P, c::cmdleave1P, {{S::show, w::Frmmenu}}},
      {w::Frm2P, c::cmdleave2P, {{S::show, w::Frmmenu}}},
      {w::frmhelp, c::cmdnexthelp, {{S::show, w::frmhelp2}}},
      {w::frmhelp, c::cmdleavehelp, {{S::show, w::Frmmenu}}},
      {w::frmhelp2, c::cmdbackto, {{S::show, w::frmhelp}}},
      {w::frmhelp2, c::cmdtomenu, {{S::show, w::Frmmenu}}},
      {w::Frmleaving, c::cmdyes, {{S::show, w::frmleaving2}}},
      {w::Frmleaving, c::cmdno, {{S::show, w::Frmmenu}}},
      {w::frmleaving2, kActivate, {{S::pause, {}, 2}, {S::show, w::frmcredits}}},
      {w::frmcredits, c::cmdend, {{S::endProgram, {}}}},
  };
  return graph;
}

QStringList WiringProblems(const std::vector<Route>& graph, const WindowLookup& formOf) {
  QStringList problems;
  for (const Route& route : graph) {
    const auto problem = [&](const QString& what) {
      problems << QString("the route %1.%2 names %3").arg(ToQString(route.window), ToQString(route.trigger), what);
    };
    const auto window = [&](std::string_view name) {
      const FormSpec* form = formOf(name);
      if (form == nullptr) problem("no window " + ToQString(name));
      return form;
    };
    if (route.trigger != kProgramStart) {
      const FormSpec* form = window(route.window);
      if (form != nullptr && route.trigger != kActivate) {
        const ControlSpec* button = FindControl(*form, route.trigger);
        if (button == nullptr || button->kind != ControlKind::button) {
          problem(QString("no button %1 of window %2").arg(ToQString(route.trigger), ToQString(route.window)));
        }
      }
    }
    for (const Step& step : route.steps) {
      if (step.kind == StepKind::show) window(step.target);
    }
  }
  return problems;
}

Navigator::Navigator(Pages& windows, Services& services)
    : windows_(windows), services_(services), waits_(services.timers, services.lifetime) {
  // A window or button the table names and no layout has is a programming error: stop now,
  // before anything is shown, rather than at the click that needs it.
  const QStringList problems = WiringProblems(NavigationGraph(), [&windows](std::string_view name) {
    return windows.Has(name) ? &windows.Form(name) : nullptr;
  });
  if (!problems.isEmpty()) ProgrammingError(problems.join("; "));
}

void Navigator::Start() {
  for (const Route& route : NavigationGraph()) {
    if (route.trigger == kProgramStart) Run(route.steps);
  }
}

void Navigator::Wire(std::string_view name, Page& window) {
  for (const Route& route : NavigationGraph()) {
    if (route.window != name) continue;
    const std::vector<Step>* steps = &route.steps;
    if (route.trigger == kActivate) {
      QObject::connect(&window, &Page::activated, &window, [this, steps] { Run(*steps); });
    } else {
      QObject::connect(window.Button(route.trigger), &QPushButton::clicked, &window, [this, steps] { Run(*steps); });
    }
  }
}

void Navigator::Run(const std::vector<Step>& steps, std::size_t from) {
  for (std::size_t next = from; next < steps.size(); ++next) {
    const Step& step = steps[next];
    // Once the program is ending nothing more is shown or played.
    if (services_.lifetime.Ending()) return;
    switch (step.kind) {
      case StepKind::playAsync: services_.sound.Play(step.target, SoundMode::async); break;
      case StepKind::playSync:
        // Meanwhile the page paints and a close or the quit key ends the game at once; the
        // player's other input is dropped, as the page it was meant for does not answer it.
        droppedInput_ = std::make_unique<DroppedInput>();
        services_.sound.PlayToEnd(step.target, [this, &steps, next] {
          // A close that came in the sound's last moment is handled first, other input still
          // dropped, before the page it was meant for is left.
          waits_.Begin(0, WaitEnd::atLeast, [this, &steps, next] {
            droppedInput_.reset();
            Run(steps, next + 1);
          });
        });
        return;
      case StepKind::pause:
        // The rest of the route waits for the event loop to end the pause, or the sound above.
        waits_.Begin(step.seconds, WaitEnd::atLeast, [this, &steps, next] { Run(steps, next + 1); });
        return;
      case StepKind::show: windows_.Show(step.target); break;
      case StepKind::endProgram: services_.lifetime.EndProgram(); break;
    }
  }
}

}  // namespace brambix
