/*
 * Feeds hand-built frames into a dispatcher whose preset handlers drive one PresetRun, with a
 * recording link and a scripted policy around it. What the handlers did is read from signal
 * counts, the store and the questions put to the policy. Each run is started before its reply is
 * dispatched, and the backup and the restore are cancelled so that the next run can begin on the
 * same object.
 */
#include "PresetFixtures.h"
#include "link/Dispatcher.h"
#include "presets/CData.h"
#include "presets/DeviceLinkPresets.h"
#include "presets/PresetRun.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

// The dispatcher rows of the preset replies, including the lengths it drops before them.
TEST(PresetDispatch, RoutesPresetRepliesByCode)
{
  TCoreData store;
  RecordingLink link;
  ScriptedPolicy policy;
  policy.answers = {true, true, false};
  PresetRun run(store, link);
  run.setPolicy(&policy);
  Dispatcher d;
  DispatcherRoutes routes(d);
  installPresetHandlers(routes, run);
  QSignalSpy names(&run, &PresetRun::presetListChanged);
  QSignalSpy progress(&run, &PresetRun::progress);
  QSignalSpy finished(&run, &PresetRun::finished);

  d.dispatchFrame(buildFrame(21, QByteArray(207, 'A'))); // one byte short: dropped
  EXPECT_EQ(names.count(), 0);
  d.dispatchFrame(buildFrame(21, QByteArray(208, 'A')));
  EXPECT_EQ(names.count(), 1);
  EXPECT_EQ(store.presetLabel(1, true), "001.AAAAAAAAA");

  run.backup();
  d.dispatchFrame(makePresetFrame(3, 19).left(300)); // not a whole frame
  d.dispatchFrame(makePresetFrame(3, 19));
  EXPECT_EQ(store.block(3), makePresetFrame(3, 19));
  EXPECT_EQ(progress.count(), 1);
  run.cancel();

  QByteArray blocks;
  for (int s = 0; s < 16; ++s)
    blocks += makePresetFrame(s, 19);
  run.restoreChecked(blocks, QStringLiteral("all.ept"));
  d.dispatchFrame(buildFrame(20, QByteArray(1, 0)));
  // The spy is not cleared in between: one signal came from the backup's whole frame, the second
  // from this reply.
  EXPECT_EQ(progress.count(), 2);
  run.cancel();

  run.putChecked(makePresetFrame(2, 14), QStringLiteral("two"));
  // Counting starts afresh here, whatever the cancelled runs emitted.
  finished.clear();
  d.dispatchFrame(buildFrame(17, {}));
  ASSERT_EQ(finished.count(), 1);
  run.get(2);
  d.dispatchFrame(makePresetFrame(2, 14));
  EXPECT_TRUE(policy.asked.last().contains("Single Global Preset downloaded"));
  EXPECT_EQ(finished.count(), 2);

  // Reset and rename have no handled reply.
  d.dispatchFrame(buildFrame(18, QByteArray(1, 2)));
  d.dispatchFrame(buildFrame(22, QByteArray(1, 2)));
  EXPECT_EQ(finished.count(), 2);
}
