/*
 * Supplies the exercise set compiled into the program as the same text format teachers edit,
 * parsing it once on first use. Callers get their own copy of the parsed exercises.
 */
#include "exercises/builtin.h"

#include "exercises/exercise_file.h"

namespace exercises {

// The same text as the file movies/travaux_pratiques.txt that the program offers teachers
// to edit; a test keeps the two equal.
const char *builtinExerciseText() {
    // A raw string with the delimiter exercices, so quotes, guillemets and apostrophes need no
    // escaping. The text holds eleven [exercice] sections of key = value lines: an id, title, aim,
    // preparation, procedure, what to measure, a hint and the measure keyword. Each also gives an
    // animal (decerebre or demedulle) and a tolerance, written as a plain number or as a
    // percentage such as 15 %. Some sections add a fibre (II, Ia or motrice), a stretch in
    // millimetres or a ramp (rapide or lente). The lines beginning with # address a reader of the
    // file.
    return R"exercices(# Exercices des travaux pratiques de l'Expérience de Kestrane.
# Le format de ce fichier est décrit dans docs/travaux_pratiques.md. Un fichier fautif est
# signalé (ligne et faute) et les exercices intégrés au programme sont proposés à la place.

[exercice]
id = repos
titre = Tonus de repos
but = Mesurer la tension que le muscle développe au repos, sans aucun étirement.
preparation = Chat décérébré, microélectrodes sur n'importe quelle fibre, échelle normale.
manipulation = Démarrez l'enregistrement et laissez l'étirement à 0 mm, patte lâchée, pendant au moins 2 secondes.
a_mesurer = La tension au repos, en newtons, sur l'écran de tension.
indice = Lisez la tension sur l'écran du milieu pendant que l'étirement est nul, après la première seconde : c'est le tonus de repos du muscle.
mesure = tension_repos
animal = decerebre
tolerance = 1

[exercice]
id = reflexe_decerebre
titre = Réflexe myotatique du chat décérébré
but = Mesurer la tension que développe le muscle étiré de 4 mm quand le réflexe myotatique est intact.
preparation = Chat décérébré, échelle normale.
manipulation = Démarrez l'enregistrement, étirez jusqu'à 4 mm (bouton « Étirer vite (0,4 s) » ou « Étirer lentement (4 s) »), puis gardez l'étirement au moins 3 secondes sans maintenir la patte.
a_mesurer = La tension à la fin du maintien (le plateau), en newtons.
indice = Attendez que la tension cesse de baisser après l'étirement : c'est la valeur du plateau, à la fin du maintien, qu'il faut lire.
mesure = tension_plateau
animal = decerebre
etirement = 4
tolerance = 2

[exercice]
id = reflexe_demedulle
titre = Chat démédullé : le réflexe disparaît
but = Comparer la tension du muscle étiré de 4 mm après la section de la moelle avec celle du chat décérébré.
preparation = Chat démédullé (bouton « Chat démédullé »), échelle normale.
manipulation = Démarrez l'enregistrement, étirez jusqu'à 4 mm, puis gardez l'étirement au moins 3 secondes.
a_mesurer = La tension à la fin du maintien, en newtons.
indice = Chez le chat démédullé, la tension ne vient plus que de l'élasticité du muscle : lisez-la à la fin du maintien ; elle reste bien plus faible que chez le chat décérébré.
mesure = tension_plateau
animal = demedulle
etirement = 4
tolerance = 2

[exercice]
id = fibre_II_2mm
titre = Fibre II : la décharge suit la longueur (2 mm)
but = Mesurer la fréquence de décharge de la fibre secondaire II pendant un étirement maintenu à 2 mm.
preparation = Chat décérébré, microélectrodes sur une fibre II, échelle normale.
manipulation = Démarrez l'enregistrement, amenez l'étirement à 2 mm avec la réglette de l'appareil et gardez-le au moins 2 secondes.
a_mesurer = La fréquence de décharge pendant le maintien, en impulsions par seconde.
indice = Mesurez la fréquence pendant que l'étirement reste à 2 mm, pas pendant sa montée : la fibre II décharge d'autant plus vite que le muscle est long.
mesure = frequence_maintien
animal = decerebre
fibre = II
etirement = 2
tolerance = 2

[exercice]
id = fibre_II_4mm
titre = Fibre II : la décharge suit la longueur (4 mm)
but = Mesurer la fréquence de décharge de la fibre secondaire II pendant un étirement maintenu à 4 mm, et la comparer à celle de 2 mm.
preparation = Chat décérébré, microélectrodes sur une fibre II, échelle normale.
manipulation = Démarrez l'enregistrement, étirez jusqu'à 4 mm et gardez l'étirement au moins 2 secondes.
a_mesurer = La fréquence de décharge pendant le maintien, en impulsions par seconde.
indice = Mesurez la fréquence pendant que l'étirement reste à 4 mm : elle est plus élevée qu'à 2 mm, car la fibre II code la longueur du muscle.
mesure = frequence_maintien
animal = decerebre
fibre = II
etirement = 4
tolerance = 15 %

[exercice]
id = fibre_Ia_4mm
titre = Fibre Ia et fibre II au maintien
but = Mesurer la fréquence de décharge de la fibre primaire Ia pendant un étirement maintenu à 4 mm, et la comparer à celle de la fibre II.
preparation = Chat décérébré, microélectrodes sur une fibre Ia, échelle normale.
manipulation = Démarrez l'enregistrement, étirez jusqu'à 4 mm et gardez l'étirement au moins 2 secondes.
a_mesurer = La fréquence de décharge pendant le maintien, en impulsions par seconde.
indice = Mesurez la fréquence une fois l'étirement arrêté à 4 mm : au maintien, la fibre Ia décharge bien moins que la fibre II.
mesure = frequence_maintien
animal = decerebre
fibre = Ia
etirement = 4
tolerance = 2

[exercice]
id = Ia_rapide
titre = Sensibilité dynamique de la fibre Ia : étirement rapide
but = Mesurer la fréquence la plus haute de la fibre Ia pendant un étirement rapide.
preparation = Chat décérébré, microélectrodes sur une fibre Ia, échelle normale ou large.
manipulation = Démarrez l'enregistrement, attendez une seconde, puis cliquez « Étirer vite (0,4 s) ».
a_mesurer = La fréquence de décharge la plus haute pendant la montée de l'étirement, en impulsions par seconde.
indice = Cherchez le pic de fréquence pendant la montée de l'étirement, pas pendant le maintien : la fibre Ia répond surtout à la vitesse d'étirement.
mesure = frequence_pic
animal = decerebre
fibre = Ia
rampe = rapide
tolerance = 2

[exercice]
id = Ia_lent
titre = Sensibilité dynamique de la fibre Ia : étirement lent
but = Mesurer la fréquence la plus haute de la fibre Ia pendant un étirement lent, et la comparer à celle de l'étirement rapide.
preparation = Chat décérébré, microélectrodes sur une fibre Ia, échelle normale ou large.
manipulation = Démarrez l'enregistrement, attendez une seconde, puis cliquez « Étirer lentement (4 s) ».
a_mesurer = La fréquence de décharge la plus haute pendant la montée de l'étirement, en impulsions par seconde.
indice = Cherchez la fréquence la plus haute pendant la montée lente : elle reste plus basse que pendant la montée rapide, puisque la vitesse d'étirement est plus faible.
mesure = frequence_pic
animal = decerebre
fibre = Ia
rampe = lente
tolerance = 2

[exercice]
id = adaptation
titre = Adaptation de la tension
but = Mesurer de combien la tension baisse pendant qu'un étirement de 4 mm est maintenu.
preparation = Chat décérébré, échelle normale.
manipulation = Démarrez l'enregistrement, cliquez « Étirer vite (0,4 s) », puis gardez l'étirement au moins 3 secondes sans maintenir la patte.
a_mesurer = La tension atteinte à la fin de la montée moins la tension à la fin du maintien, en newtons.
indice = Prenez la tension la plus haute, juste à la fin de la montée, et retranchez la tension du plateau, à la fin du maintien.
mesure = chute_adaptation
animal = decerebre
etirement = 4
tolerance = 3

[exercice]
id = allongement
titre = Réaction d'allongement
but = Mesurer la tension quand l'appareil maintient la patte étirée.
preparation = Chat décérébré, échelle normale.
manipulation = Démarrez l'enregistrement, étirez jusqu'à 4 mm, attendez le plateau, puis cliquez « Maintenir la patte étirée » et gardez la patte maintenue au moins 2 secondes avant de la lâcher.
a_mesurer = La tension pendant que la patte est maintenue, une fois sa chute terminée, en newtons.
indice = Lisez la tension pendant que la patte est maintenue, une fois la chute terminée : la réaction d'allongement relâche brusquement le muscle.
mesure = tension_patte_tenue
animal = decerebre
tolerance = 1

[exercice]
id = motrice_tenue
titre = La fibre motrice pendant la réaction d'allongement
but = Trouver quelle fibre se tait quand la patte est maintenue étirée.
preparation = Chat décérébré, microélectrodes sur la fibre motrice, échelle normale.
manipulation = Démarrez l'enregistrement, étirez jusqu'à 4 mm, attendez le plateau, puis cliquez « Maintenir la patte étirée » et gardez la patte maintenue au moins 2 secondes.
a_mesurer = La fréquence de décharge de la fibre motrice pendant que la patte est maintenue, en impulsions par seconde.
indice = Pendant le maintien de la patte, la fibre motrice devient presque silencieuse alors que les fibres Ia et II continuent de décharger : mesurez sa fréquence une fois la chute de tension terminée.
mesure = frequence_patte_tenue
animal = decerebre
fibre = motrice
tolerance = 1
)exercices";
}

// Only the parsed exercises are kept; any other part of the parse result is dropped here. The
// builtin text therefore has to stay parseable, or this set comes back short or empty without any
// report.
std::vector<Exercise> builtinExercises() {
    // A function-local static is initialised once, on the first call, and that initialisation is
    // thread-safe in C++11 and later. Each call then returns a copy by value, so a caller changing
    // its vector leaves the shared set and other callers untouched.
    static const std::vector<Exercise> set = parseExerciseFile(builtinExerciseText()).exercises;
    return set;
}

} // namespace exercises
