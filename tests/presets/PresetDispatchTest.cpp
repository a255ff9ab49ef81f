#include "PresetFixtures.h"
#include "link/Dispatcher.h"
#include "presets/CData.h"
#include "presets/DeviceLinkPresets.h"
#include "presets/PresetTransfers.h"
#include "support/ScriptedPrompter.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

// The dispatcher rows of the preset replies, including the lengths it drops before them.
TEST(PresetDispatch, RoutesPresetRepliesByCode)
{
  TCoreData store;
  RecordingLink link;
  ScriptedPrompter prompter;
  prompter.yesNo = {true, false, false};
  PresetTransfers transfers(store, link, prompter);
  Dispatcher d;
  DispatcherRoutes routes(d);
  installPresetHandlers(routes, transfers);
  QSignalSpy names(&transfers, &PresetTransfers::presetListChanged);
  QSignalSpy stops(&transfers, &PresetTransfers::indicatorsStopped);
  QSignalSpy exported(&transfers, &PresetTransfers::exportProgress);
  QSignalSpy imported(&transfers, &PresetTransfers::importProgress);

  d.dispatchFrame(buildFrame(21, QByteArray(207, 'A'))); // one byte short: dropped
  EXPECT_EQ(names.count(), 0);
  d.dispatchFrame(buildFrame(21, QByteArray(208, 'A')));
  EXPECT_EQ(names.count(), 1);
  EXPECT_EQ(store.presetLabel(1, true), "001.AAAAAAAAA");

  transfers.exportAllPresets();
  d.dispatchFrame(makePresetFrame(3, 19).left(300)); // not a whole frame
  d.dispatchFrame(makePresetFrame(3, 19));
  EXPECT_EQ(store.block(3), makePresetFrame(3, 19));
  EXPECT_EQ(exported.count(), 1);

  QByteArray blocks;
  for (int s = 0; s < 16; ++s)
    blocks += makePresetFrame(s, 19);
  transfers.restoreCheckedBackup(blocks);
  d.dispatchFrame(buildFrame(20, QByteArray(1, 0)));
  EXPECT_EQ(imported.count(), 1);

  stops.clear();
  d.dispatchFrame(buildFrame(17, {}));
  transfers.requestSinglePreset(2);
  d.dispatchFrame(makePresetFrame(2, 14));
  EXPECT_EQ(stops.count(), 2);
  EXPECT_TRUE(prompter.asked.last().contains("Single Global Preset downloaded"));

  // Reset and rename have no handled reply.
  d.dispatchFrame(buildFrame(18, QByteArray(1, 2)));
  d.dispatchFrame(buildFrame(22, QByteArray(1, 2)));
  EXPECT_EQ(stops.count(), 2);
}
