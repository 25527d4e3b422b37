#pragma once
// What a recycling list view asks its data source: how many cells, how long each cell is
// along the scroll axis (canvas units), and a cell showing a data index. The data source
// gets the cell from ListView::GetCellView(template), gives it its record and refreshes
// it.
namespace Engine {

class ListCellView;
class ListView;

class IListViewDataSource {
public:
    virtual ~IListViewDataSource() = default;
    virtual int GetNumberOfCells(ListView& list) = 0;
    virtual float GetCellViewSize(ListView& list, int dataIndex) = 0;
    virtual ListCellView* GetCellView(ListView& list, int dataIndex, int cellIndex) = 0;
};

}  // namespace Engine
