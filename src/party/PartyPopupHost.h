// What the party's popups over the party level popup ask of it: the shell
// count redrawn after a trade, the list opened further after a box is paid,
// and gems and infinite-stamina minutes added and shown by the map's top
// bar. The level popup implements it; the popups hold it weakly (they are
// its children).
#pragma once

class PartyPopupHost {
public:
    virtual ~PartyPopupHost() = default;
    virtual void UpShellNumData() = 0;
    virtual void OpenBoxAwardFunc() = 0;
    virtual void PartyAddGems(int gems) = 0;
    virtual void PartyAddInfiniteMinutes(int minutes) = 0;
};
