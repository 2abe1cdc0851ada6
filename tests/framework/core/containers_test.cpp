#include <gmock/gmock.h>

#include "framework/core/containers/bindable_property.h"
#include "framework/core/containers/compatable_values.h"
#include "framework/core/containers/delay_list.h"
#include "framework/core/containers/object_pool.h"
#include "framework/core/containers/u_object_pool.h"
#include "platform/engine/object_template.h"
#include "tests/framework/core/trace.h"
#include "tests/support/engine_test.h"

namespace Astrolith {
namespace {

using testing::ElementsAre;
using Containers = EngineTest;

TEST_F(Containers, APoolReusesTheLatestReleaseAndNoticesADoubleOne) {
    ObjectPool<KeyValue> pool;
    const Ref<KeyValue> first = pool.Get();
    const Ref<KeyValue> second = pool.Get();
    pool.Release(first);
    pool.Release(second);
    EXPECT_EQ(pool.Get(), second);
    EXPECT_EQ(pool.countActive(), 1);
    EXPECT_FALSE(Logged("already released"));
    pool.Release(first);
    EXPECT_TRUE(Logged("already released"));

    const auto list = ListPool<int>::Get();
    list->push_back(1);
    ListPool<int>::Release(list);
    EXPECT_EQ(ListPool<int>::Get(), list);
    EXPECT_TRUE(list->empty());
}

TEST_F(Containers, PooledSceneObjectsMoveBetweenTheirRoots) {
    const Ref<SceneObject> shelf = SceneObject::Create("shelf");
    const Ref<SceneObject> stage = SceneObject::Create("stage");
    UObjectPool<ReusbleUObject> pool(Make<ObjectTemplate>(Json::Parse("{}")), shelf, stage);
    const auto first = pool.Get();
    const auto second = pool.Get();
    pool.ReleaseAll();
    EXPECT_EQ(first->sceneObject->Parent(), shelf);
    EXPECT_FALSE(first->sceneObject->IsActive());

    EXPECT_EQ(pool.Get(), first);
    pool.ClearNotActive();
    Step();
    EXPECT_EQ(first->sceneObject->Parent(), stage);
    EXPECT_TRUE(first->sceneObject->IsActive());
    EXPECT_TRUE(second->sceneObject->IsDestroyed());

    // An entry destroyed along with its parent leaves the pool.
    pool.ReleaseAll();
    shelf->Destroy();
    Step();
    const auto fresh = pool.Get();
    EXPECT_FALSE(fresh->sceneObject->IsDestroyed());
    EXPECT_FALSE(pool.Contains(first));
}

TEST_F(Containers, ACacheMakesEachValueOnceEvenAnEmptyOne) {
    int made = 0;
    CompatableValues<int, Ref<Object>> cache({ProcessOwner(), [&] {
                                                  ++made;
                                                  return nullptr;
                                              }});
    for (const int key : {1, 2, 1}) cache.Get(key);
    EXPECT_EQ(made, 2);
}

TEST_F(Containers, APropertyReportsRealChanges) {
    const auto trace = Make<Trace>();
    BindableProperty<int> coins(
        1, {trace, [&](int before, int after) { trace->Add(Format("{0}>{1}", before, after)); }});
    coins = 1;
    coins = 2;
    coins.SetValue(3);
    coins.UpdateCurrValue();
    EXPECT_THAT(trace->Take(), ElementsAre("1>2", "3>3"));
    EXPECT_EQ(BindableProperty<Ref<int>>().ToString(), "null");
}

TEST_F(Containers, ADelayListAppliesRemovalsAndThenAdditions) {
    const auto a = Make<DelayItem>(), b = Make<DelayItem>(), c = Make<DelayItem>(), late = Make<DelayItem>();
    DelayList<DelayItem> list;
    list.assign({a, b, c});
    list.DelayRemove(b);
    list.DelayAdd(late);
    list.DelayRemove(late);
    EXPECT_THAT(list, ElementsAre(a, b, c));
    list.ApplyDelayCommand();
    EXPECT_THAT(list, ElementsAre(a, c, late));
}

}  // namespace
}  // namespace Astrolith
