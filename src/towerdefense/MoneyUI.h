// The tower-defence money label: "$400".
#pragma once

#include "platform/engine/Binding.h"
#include "platform/ui/Text.h"

namespace sb {

class MoneyUI : public Behaviour {
    SB_TYPE(MoneyUI, Behaviour)
public:
    Ref<Text> moneyText;

    void Update() override;

    static void Bind(TypeBuilder<MoneyUI>& t);
};

}  // namespace sb
