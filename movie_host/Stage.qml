// The stage of the movie control: the movie is placed, scaled and centred in it.
import QtQuick

Item {
}
