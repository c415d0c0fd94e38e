import QtQml

// What the program computes for a few stretch scenarios: the presentation draws its examples
// of the model from these values and quotes some of them in its texts. Each scenario gives
// the animal ("preparation": 1 decerebrate cat, 2 spinal cat) and, tick by tick (0.1 s), the
// stretch read in units (2 units = 1 mm) and whether the leg is held ("patteTenue"); then
// what the program sends back: the tension in newtons to the tenth, and the discharge in
// impulses per second of each fibre ("Ia", "II", "M" for the motor fibre). The first tick is
// that of a recording's start. tests/movies/documents_test.cpp runs the model on each
// scenario and fails on any value that differs, printing the right ones.
QtObject {
    // Decerebrate cat: a fast ramp to 8 units and back, then a slow ramp to 8 units.
    readonly property var rampes: ({
        "preparation": 1,
        "etirements": [0, 0, 0, 0, 0, 2, 4, 6, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 6, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8],
        "Ia": [5, 5, 5, 5, 5, 5, 15, 16, 16, 16, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 0, 0, 0, 0, 5, 5, 5, 5, 5, 5, 5, 5, 10, 5, 5, 5, 5, 10, 5, 5, 5, 5, 10, 5, 5, 5, 5, 10, 5, 5, 5, 6, 11, 6, 6, 6, 6, 11, 6, 6, 6, 6, 11, 6, 6, 6, 6, 11, 6, 6, 6, 6, 6],
        "II": [5, 5, 5, 5, 5, 9, 13, 17, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 17, 13, 9, 5, 5, 5, 5, 5, 5, 5, 5, 5, 7, 7, 7, 7, 7, 9, 9, 9, 9, 9, 11, 11, 11, 11, 11, 13, 13, 13, 13, 13, 15, 15, 15, 15, 15, 17, 17, 17, 17, 17, 19, 19, 19, 19, 19, 21, 21, 21, 21, 21, 21, 21],
        "M": [2, 2, 2, 2, 2, 2, 4, 6, 10, 9, 8, 8, 8, 7, 7, 7, 7, 7, 7, 7, 7, 6, 6, 6, 6, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 2, 2, 4, 3, 3, 3, 3, 5, 5, 4, 4, 4, 6, 6, 5, 5, 5, 8, 7, 7, 6, 6, 10, 9, 8, 8, 8, 7, 7],
        "tensions": [8, 8, 8, 8, 8, 10.6, 18.5, 31.6, 50, 45.5, 42.1, 39.6, 37.7, 36.3, 35.2, 34.4, 33.8, 33.4, 33, 32.8, 32.6, 32.4, 32.3, 32.2, 32.2, 17.5, 10, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8.7, 8.6, 8.5, 8.5, 8.5, 10.6, 10.3, 10.1, 10, 9.9, 13.9, 13.3, 12.8, 12.4, 12.2, 18.5, 17.4, 16.5, 15.9, 15.4, 24.4, 22.6, 21.3, 20.3, 19.6, 31.6, 29.1, 27.2, 25.8, 24.7, 40.2, 36.7, 34.1, 32.2, 30.7, 50, 45.5, 42.1, 39.6, 37.7, 36.3, 35.2]
    })
    // Decerebrate cat: a fast ramp to 8 units, held; the leg held stretched for 0.5 s.
    readonly property var allongement: ({
        "preparation": 1,
        "etirements": [0, 2, 4, 6, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8],
        "patteTenue": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
        "tensions": [8, 10.6, 18.5, 31.6, 50, 45.5, 42.1, 39.6, 37.7, 36.3, 34.2, 31.4, 26.8, 18.4, 4, 17.3, 42.2, 41.6, 40.2, 38.6, 37.2, 36, 35.1, 34.3, 33.8, 33.3, 33, 32.8, 32.6, 32.4]
    })
    // Decerebrate cat: the stretch rises by one unit at every tick, from 0 to 10.
    readonly property var croissantDecerebre: ({
        "preparation": 1,
        "etirements": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10],
        "tensions": [8, 8.7, 10.6, 13.9, 18.5, 24.4, 31.6, 40.2, 50, 61.2, 73.6]
    })
    // Spinal cat: the same rising stretch.
    readonly property var croissantSpinal: ({
        "preparation": 2,
        "etirements": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10],
        "tensions": [0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20]
    })
    // Decerebrate cat: the stretch held at 0, 2, 4 ... 10 units, half a second each.
    readonly property var paliers: ({
        "preparation": 1,
        "etirements": [0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 6, 6, 6, 6, 6, 8, 8, 8, 8, 8, 10, 10, 10, 10, 10],
        "Ia": [5, 5, 5, 5, 5, 5, 15, 5, 5, 5, 5, 15, 5, 5, 5, 6, 16, 6, 6, 6, 6, 16, 6, 6, 6, 7, 17, 7, 7, 7],
        "II": [5, 5, 5, 5, 5, 9, 9, 9, 9, 9, 13, 13, 13, 13, 13, 17, 17, 17, 17, 17, 21, 21, 21, 21, 21, 25, 25, 25, 25, 25],
        "M": [2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 3, 3, 3, 3, 6, 6, 5, 5, 5, 10, 9, 8, 8, 8, 15, 13, 12, 11, 11],
        "tensions": [8, 8, 8, 8, 8, 10.6, 10.3, 10.1, 10, 9.9, 18.5, 17.4, 16.5, 15.9, 15.4, 31.6, 29.1, 27.2, 25.8, 24.7, 50, 45.5, 42.1, 39.6, 37.7, 73.6, 66.6, 61.3, 57.4, 54.4]
    })
}
